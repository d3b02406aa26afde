import QtQuick
import Vadezod.Ui

// The button that closes a dialog of information to read.
DialogButton {
    required property Dialog dialog

    objectName: "closeButton"
    variant: Button.Hollow
    text: Texts.get("prompt.Close")
    horizontalPadding: Theme.spaceLarge
    onClicked: dialog.close()
}
