pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

PastInspectionsView {
    id: view

    readonly property string loadMoreText: Texts.get("air.prompt.LoadMore") + "..."

    retained: true

    actionBar: ActionBar {
        title: Texts.get("air.prompt.PastInspections")
        navigation: BackButton { onClicked: view.goBack() }
        actions: HomeButton {}
    }

    PullToRefreshList {
        objectName: "inspectionList"
        anchors.fill: parent
        model: view.inspections
        onRefresh: view.refresh()

        delegate: PastInspectionItemRenderer {
            required property int index

            inCard: ScreenFacts.isTablet
            position: index
            isLast: !view.offersMore && index === view.inspections.count - 1
            onClicked: view.select(index)
        }

        footer: LoadMoreItemRenderer {
            objectName: "loadMoreRow"
            visible: view.offersMore
            inCard: ScreenFacts.isTablet
            position: view.inspections.count
            text: view.loadMoreText
            loading: view.loadingMore
            onClicked: view.loadMore()
        }
    }

    EmptyState {
        objectName: view.answered ? "errorText" : "offlineText"
        anchors.centerIn: parent
        visible: view.inspections.count === 0 && !view.opening
        glyph: IconText.inspections
        title: view.answered ? Texts.get("air.prompt.NoPastInspections") : Texts.get("air.prompt.NoStoredInspections")
        hint: Texts.get("air.prompt.PullDownToRefresh")
    }
}
