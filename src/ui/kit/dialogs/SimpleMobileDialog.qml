import QtQuick
import Vadezod.Ui

// Information to read: what it declares, then a close button. It dims the screen only while it is modal.
DialogBase {
    id: dialog

    preferredWidth: ScreenFacts.isTablet ? 400 : width
    dimmed: modal

    buttons: CloseDialogButton { dialog: dialog }
}
