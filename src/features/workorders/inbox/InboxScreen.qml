pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

InboxView {
    id: view

    retained: true
    onListSwitched: messageList.scrollPosition = 0

    actionBar: ActionBar {
        title: Texts.get("air.prompt.Inbox")
        navigation: [
            BackButton { visible: view.canGoBack; onClicked: view.goBack() },
            ActionButton {
                objectName: "logoutButton"
                visible: !view.canGoBack
                glyph: IconText.logout
                text: Texts.get("air.prompt.LogOut")
                onClicked: view.logOut()
            }
        ]
        actions: [
            ActionButton {
                objectName: "settingsButton"
                visible: !ScreenFacts.isTablet
                glyph: IconText.gear
                text: Texts.get("air.prompt.Settings")
                onClicked: view.openSettings()
            },
            ActionButton {
                objectName: "newWorkOrderButton"
                glyph: IconText.createMessage
                text: Texts.get("air.prompt.NewWorkOrder")
                onClicked: view.newWorkOrder()
            }
        ]
    }

    component ToolButton: ActionButton { color: Theme.primaryText }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            spacing: 0
            Layout.margins: Theme.spaceSmall
            Layout.rightMargin: Theme.spaceTiny

            SearchField {
                objectName: "searchBar"
                text: view.searchText
                Layout.rightMargin: Theme.spaceTiny
                onTextEdited: view.searchText = text
            }

            ToolButton {
                objectName: "scanButton"
                glyph: IconText.barcode
                text: Texts.get("air.prompt.FilterByBarcode")
                onClicked: view.scanBarcode()
            }

            SeparatorLine {}

            ToolButton {
                objectName: "advancedSearchButton"
                glyph: IconText.filter
                text: Texts.get("air.prompt.AdvancedSearch")
                onClicked: view.openAdvancedSearch()
            }
        }

        Rectangle {
            visible: view.advancedSearch
            implicitHeight: Theme.touchTarget
            color: Theme.primaryDark
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.space
                anchors.rightMargin: Theme.spaceTiny

                Label {
                    text: Texts.get("air.prompt.SearchResults")
                    color: Theme.inverseText
                    font.bold: true
                    Layout.fillWidth: true
                }

                ActionButton {
                    objectName: "clearAdvancedFiltersButton"
                    glyph: IconText.close
                    text: Texts.get("air.prompt.BackToInbox")
                    onClicked: view.clearAdvancedFilters()
                }
            }
        }

        PullToRefreshList {
            id: messageList
            objectName: "messageList"
            model: view.messages
            loading: view.refreshing
            Layout.fillWidth: true
            Layout.fillHeight: true
            onRefresh: view.refreshInbox()

            delegate: MessageItemRenderer {
                highlighted: ScreenFacts.isTablet && messageID === view.selectedMessageID
                onClicked: view.openMessage(messageID)
            }

            footer: LoadMoreItemRenderer {
                objectName: "loadMoreRow"
                visible: view.offersMore
                text: Texts.get("air.prompt.LoadMore") + "..."
                loading: view.loadingMore
                onClicked: view.loadMore()
            }

            EmptyState {
                readonly property bool isFiltered: view.searchText !== "" || view.advancedSearch

                objectName: "emptyState"
                anchors.centerIn: parent
                visible: view.messages.count === 0 && !view.loading
                glyph: isFiltered ? IconText.search : IconText.inbox
                title: isFiltered ? Texts.get("air.prompt.NoMatchingWorkOrders") : Texts.get("air.prompt.NoWorkOrders")
                hint: isFiltered ? "" : Texts.get("air.prompt.PullDownToRefresh")
            }
        }
    }
}
