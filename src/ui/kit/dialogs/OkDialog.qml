import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A button with a click handler calls that instead of closing the dialog.
DialogBase {
    id: dialog

    property var okClickHandler
    property var cancelClickHandler
    property bool okEnabled: true
    property bool okVisible: true
    property bool cancelVisible: false
    readonly property real buttonWidth: Math.max(100, okButton.implicitWidth, cancelVisible ? cancelButton.implicitWidth : 0)
    // Labels that do not fit side by side are not cut short: OK goes above Cancel.
    readonly property bool stacksButtons: cancelVisible && okVisible
                                          && 2 * buttonWidth + Theme.spaceMedium > roomForButtons

    function answer(commit: bool, handler: var) {
        if (handler)
            handler()
        else
            close(commit)
    }

    buttons: GridLayout {
        columns: dialog.stacksButtons ? 1 : 2
        rowSpacing: Theme.spaceMedium
        columnSpacing: Theme.spaceMedium

        DialogButton {
            id: cancelButton
            objectName: "cancelButton"
            visible: dialog.cancelVisible
            variant: Button.Hollow
            text: dialog.cancelLabel || Texts.get("flex.prompt.Cancel")
            Layout.row: dialog.stacksButtons ? 1 : 0
            Layout.column: 0
            Layout.preferredWidth: dialog.buttonWidth
            Layout.fillWidth: true
            onClicked: dialog.answer(false, dialog.cancelClickHandler)
        }
        DialogButton {
            id: okButton
            objectName: "okButton"
            visible: dialog.okVisible
            enabled: dialog.okEnabled
            color: dialog.warns && dialog.cancelVisible ? Theme.danger : Theme.primaryText
            text: dialog.okLabel || Texts.get("flex.prompt.OK")
            Layout.row: 0
            Layout.column: dialog.cancelVisible && !dialog.stacksButtons ? 1 : 0
            Layout.preferredWidth: dialog.buttonWidth
            Layout.fillWidth: dialog.cancelVisible
            onClicked: dialog.answer(true, dialog.okClickHandler)
        }
    }
}
