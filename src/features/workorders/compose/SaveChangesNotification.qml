import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Ui

// The banner above unsaved answers. All of it is the button that saves them.
T.Button {
    id: banner
    height: 40
    horizontalPadding: Theme.spaceMedium
    focusPolicy: Qt.TabFocus
    text: Texts.get("air.services.Save")

    background: Rectangle {
        color: banner.down ? Qt.darker(Theme.warningTint, 1.08) : Theme.warningTint

        DividerLine { y: parent.height }
    }

    contentItem: RowLayout {
        spacing: Theme.spaceSmall

        Icon { text: IconText.save; size: Theme.iconSizeSmall; color: Theme.warning }

        Label {
            text: Texts.get("air.prompt.UnsavedAnswers")
            font.pixelSize: Theme.fontSmall
            Layout.fillWidth: true
        }

        Label { text: banner.text; color: Theme.primaryText; font.bold: true }
    }
}
