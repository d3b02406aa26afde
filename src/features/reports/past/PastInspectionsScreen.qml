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
        delegate: ScreenFacts.isTablet ? cardRow : plainRow
        onRefresh: view.refresh()

        footer: [
            LoadMoreItemRenderer {
                objectName: "loadMoreRow"
                visible: view.offersMore && !ScreenFacts.isTablet
                text: view.loadMoreText
                loading: view.loadingMore
                onClicked: view.loadMore()
            },
            ShadowLoadMoreItemRenderer {
                objectName: "loadMoreRow"
                visible: view.offersMore && ScreenFacts.isTablet
                position: view.inspections.count
                text: view.loadMoreText
                loading: view.loadingMore
                onClicked: view.loadMore()
            }
        ]
    }

    Component {
        id: plainRow

        PastInspectionItemRenderer {
            required property int index

            onClicked: view.select(index)
        }
    }

    Component {
        id: cardRow

        ShadowPastInspectionItemRenderer {
            required property int index

            position: index
            isLast: !view.offersMore && index === view.inspections.count - 1
            onClicked: view.select(index)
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
