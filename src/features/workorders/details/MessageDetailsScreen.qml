import QtQuick
import QtQuick.Layouts
import Vadezod.Shell
import Vadezod.Ui
import Vadezod.WorkOrders

MessageDetailsView {
    id: view

    // Lines the heading up with the cards below it.
    readonly property real inset: Math.max(Theme.space, Math.round((width - Theme.cardRowWidth) / 2) + Theme.spaceMedium)

    retained: true
    bottomBar: buttonBar
    actionBar: ActionBar {
        title: view.title
        navigation: [
            BackButton {
                visible: view.showsBackButton
                onClicked: view.goBack()
            },
            ActionButton {
                id: inboxButton
                objectName: "inbox"
                visible: ScreenFacts.isPortraitTablet
                glyph: IconText.inbox
                text: Texts.get("air.prompt.Inbox")
                onClicked: view.showInbox(inboxButton)
            }
        ]
        actions: [
            ActionButton {
                objectName: "fileBtnIcon"
                visible: view.showsFileIcon
                glyph: IconText.file
                text: Texts.get("air.prompt.FileWorkOrder")
                onClicked: view.file()
            },
            HomeButton { visible: !ScreenFacts.isTablet },
            ActionButton {
                id: settingsButton
                objectName: "settingsButton"
                visible: ScreenFacts.isTablet
                glyph: IconText.gear
                text: Texts.get("air.prompt.Settings")
                onClicked: (settings.itemAt(0) as WorkOrderSettingsDrawer).open(settingsButton)
            }
        ]
    }

    ColumnLayout {
        objectName: "mainContent"
        anchors.fill: parent
        visible: view.pageState === MessageDetailsView.Shown
        spacing: 0

        StoredCopyNotice {
            visible: view.isReadOnly
            inset: view.inset
            Layout.fillWidth: true
        }

        Rectangle {
            implicitHeight: heading.implicitHeight
            color: Theme.surface
            Layout.fillWidth: true

            Column {
                id: heading
                x: view.inset
                width: parent.width - 2 * x
                topPadding: Theme.spaceMedium
                bottomPadding: messageDetailViews.tabBarVisible ? Theme.spaceTiny : Theme.spaceMedium
                spacing: 2

                Label {
                    objectName: "subjectHeading"
                    width: parent.width
                    text: view.subject
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    font.pixelSize: ScreenFacts.isTablet ? Theme.fontTitle : Theme.fontBody
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }

                Label {
                    width: parent.width
                    visible: text !== ""
                    text: view.location
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        MessageDetailTabs {
            id: messageDetailViews
            objectName: "messageDetailViews"
            inset: view.inset
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Rectangle {
            id: buttonBar
            objectName: "buttonBar"
            visible: view.showsButtonBar
            implicitHeight: buttons.y + buttons.height + (ScreenFacts.hasScreenNotch ? Theme.space : 0)
            color: Theme.surface
            Layout.fillWidth: true

            DividerLine {}

            RowLayout {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1
                width: Math.min(parent.width, Theme.cardRowWidth)
                spacing: 0

                MessageActionButton {
                    objectName: "replyBtn"
                    iconLabel: IconText.reply
                    text: Texts.get("air.prompt.Reply")
                    onClicked: view.reply()
                }

                MessageActionButton {
                    objectName: "forwardBtn"
                    iconLabel: IconText.forward
                    text: Texts.get("air.prompt.Forward")
                    onClicked: view.forward()
                }

                MessageActionButton {
                    objectName: "noteBtn"
                    visible: view.canAddNote
                    iconLabel: IconText.note
                    text: Texts.get("air.prompt.Note")
                    Accessible.name: Texts.get("prompt.InternalNote")
                    onClicked: view.addInternalNote()
                }

                MessageActionButton {
                    objectName: "fileBtn"
                    visible: view.canFile
                    iconLabel: IconText.file
                    text: Texts.get("air.prompt.FileWorkOrder")
                    onClicked: fileConfirmation.open()
                }
            }
        }
    }

    BusySpinner {
        anchors.centerIn: parent
        visible: view.pageState === MessageDetailsView.Loading
    }

    EmptyState {
        objectName: "noSelection"
        anchors.centerIn: parent
        visible: view.pageState === MessageDetailsView.Empty
        covered: view.coveredWidth
        glyph: IconText.workOrders
        title: Texts.get("air.prompt.NoWorkOrderSelected")
    }

    EmptyState {
        objectName: "noDataError"
        anchors.centerIn: parent
        visible: view.pageState === MessageDetailsView.Failed
        covered: view.coveredWidth
        glyph: IconText.alert
        title: Texts.get("air.error.WorkOrderUnavailable")
        hint: Texts.get("air.error.WorkOrderUnavailableHint")
    }

    OkCancelDialog {
        id: fileConfirmation
        objectName: "fileConfirmation"
        icon: IconText.file
        title: Texts.get("air.prompt.FileThisWorkOrder")
        message: Texts.get("air.prompt.FileThisWorkOrderExplanation")
        okLabel: Texts.get("air.prompt.FileWorkOrder")
        onClosed: commit => { if (commit) view.file() }
    }

    UpdateErrorDialog { backKey: PopUp.Ignore }

    // On a phone the settings belong to the inbox.
    Repeater {
        id: settings
        model: ScreenFacts.isTablet ? 1 : 0

        WorkOrderSettingsDrawer {}
    }
}
