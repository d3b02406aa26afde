pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

MessageDetailMessageView {
    id: view

    readonly property real frameWidth: ScreenFacts.isTablet
        ? Math.min(width, ScreenFacts.windowSize.width, ScreenFacts.windowSize.height, Theme.cardRowWidth) : width
    readonly property real cardWidth: frameWidth - 2 * Theme.spaceMedium

    retained: true
    onMessageChanged: {
        thread.positionViewAtBeginning()
        thread.contentY = thread.originY - thread.topMargin
    }

    Column {
        id: actions
        anchors.horizontalCenter: parent.horizontalCenter
        width: view.cardWidth
        topPadding: view.canSendToSP || view.canReopen ? Theme.spaceMedium : 0

        Button {
            objectName: "sendToSPBtn"
            width: parent.width
            visible: view.canSendToSP
            glyph: IconText.send
            text: Texts.get("air.prompt.SendToServiceProvider")
            onClicked: view.sendToServiceProvider()
        }

        Button {
            objectName: "reopenBtn"
            width: parent.width
            visible: view.canReopen
            glyph: IconText.refresh
            text: Texts.get("air.prompt.Reopen")
            onClicked: view.reopen()
        }
    }

    RowList {
        id: thread
        objectName: "messageDetailScroller"
        anchors.fill: parent
        anchors.topMargin: view.canSendToSP || view.canReopen ? actions.height + Theme.spaceTiny : 0
        topMargin: Theme.spaceMedium
        bottomMargin: Theme.spaceMedium
        spacing: Theme.spaceMedium
        model: view.entries

        delegate: ThreadEntryCard {
            id: card

            required property int index

            width: view.cardWidth
            transform: Translate { x: Math.round((view.width - view.cardWidth) / 2) }
            onDeficienciesClicked: view.viewDeficiencies(card.index)
            onFileClicked: file => view.openFile(card.index, file)
        }
    }
}
