import QtQuick
import Vadezod.Ui

// The menu of a phone; see showMenu(). A press on anything but a button closes it.
PopUp {
    id: sheet

    property alias buttons: actionButtons.buttons

    objectName: "menu"
    closesOnPressOutside: true
    openDuration: Theme.duration
    closeDuration: Theme.durationShort

    Rectangle {
        anchors.fill: parent
        color: Theme.sheetScrim
        opacity: sheet.progress
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: sheet.height - sheet.progress * (height + (ScreenFacts.hasScreenNotch ? Theme.spaceLarge : Theme.spaceSmall))
        width: Math.min(sheet.width - 2 * Theme.spaceSmall, Theme.readingWidth)
        spacing: Theme.spaceSmall

        Rectangle {
            width: parent.width
            height: Math.min(actionButtons.implicitHeight, sheet.height - 2 * cancelButton.height)
            radius: Theme.radiusLarge
            color: Theme.surface

            MenuButtons { id: actionButtons; anchors.fill: parent; menu: sheet; radius: Theme.radiusLarge }
        }

        Button {
            id: cancelButton
            objectName: "cancelButton"
            width: parent.width
            text: Texts.get("flex.prompt.Cancel")
            color: Theme.surface
            labelColor: Theme.primaryText
            radius: Theme.radiusLarge
            verticalPadding: Theme.space
            onClicked: sheet.close()
        }
    }
}
