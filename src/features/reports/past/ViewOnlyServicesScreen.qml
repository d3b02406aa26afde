pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Reports
import Vadezod.Ui

ViewOnlyServicesView {
    id: view

    retained: true
    onFilterApplied: list.positionViewAtBeginning()

    actionBar: ActionBar {
        title: Texts.get("prompt.Services")
        navigation: BackButton { onClicked: view.goBack() }
        actions: ReportFilterButton {
            id: filterButton
            isFiltered: view.isFiltered
            onClicked: filterPanel.open(filterButton)
        }
    }

    RowList {
        id: list
        objectName: "detailList"
        anchors.fill: parent
        model: view.details
        delegate: ViewOnlyDetailItemRenderer {
            required property int index

            inCard: ScreenFacts.isTablet
            position: index
            onClicked: view.listItemSelected(index)
        }
    }

    EmptyState {
        objectName: "emptyState"
        anchors.centerIn: parent
        visible: list.count === 0
        glyph: IconText.checkmark
        title: view.isFiltered ? Texts.get("air.prompt.NoMatchingEntries") : Texts.get("air.prompt.NoRatedServices")
        hint: view.isFiltered ? Texts.get("air.prompt.ChangeOrClearFilters") : ""
    }

    PastInspectionServiceFilterPanel {
        id: filterPanel
        filter: view.filter
        onClosed: view.applyFilter()
    }
}
