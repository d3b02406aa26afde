pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

TimeTrackingReport {
    id: view

    retained: true
    onFilterApplied: list.positionViewAtBeginning()

    actionBar: ActionBar {
        title: Texts.get("air.prompt.TimeTracking")
        navigation: BackButton { onClicked: view.goBack() }
        actions: [
            ReportFilterButton {
                id: filterButton
                isFiltered: view.isFiltered
                onClicked: filterPanel.open(filterButton)
            },
            HomeButton {}
        ]
    }

    StoredCopyNotice { id: notice; width: parent.width; visible: view.isStoredCopy }

    RowList {
        id: list
        objectName: "timeTrackingEntryList"
        y: notice.visible ? notice.height : 0
        width: parent.width
        height: parent.height - y
        model: view.timeTrackingEntries
        delegate: TimeTrackingEntryItemRenderer {
            required property int index
            required text
            required message

            inCard: ScreenFacts.isTablet
            position: index
            onClicked: view.viewTimeTrackingEntry(index)
        }
    }

    EmptyState {
        objectName: "errorText"
        anchors.centerIn: parent
        visible: list.count === 0
        glyph: IconText.timeTracking
        title: Texts.get("air.prompt.NoMatchingEntries")
        hint: Texts.get("air.prompt.ChangeOrClearFilters")
    }

    TimeTrackingFilterPanel {
        id: filterPanel
        filter: view.filter
        onClosed: view.applyFilter()
    }
}
