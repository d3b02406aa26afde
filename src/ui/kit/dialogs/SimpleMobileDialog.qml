import QtQuick
import Vadezod.Ui

// Information to read: what it declares, then a close button. It dims the screen only while it is modal.
DialogBase {
    id: dialog

    preferredWidth: ScreenFacts.isTablet ? 400 : width
    dimmed: modal

    buttons: DialogButton {
        objectName: "closeButton"
        variant: Button.Hollow
        text: Texts.get("prompt.Close")
        horizontalPadding: Theme.spaceLarge
        onClicked: dialog.close()
    }
}
