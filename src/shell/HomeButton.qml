import QtQuick
import Vadezod.Shell
import Vadezod.Ui

// Saves the inspection in progress and returns to the home view.
ActionButton {
    id: button

    // Not emitted when the save has failed and the screen stays.
    signal beforePop

    objectName: "homeButton"
    glyph: IconText.home
    text: Texts.get("air.prompt.Home")
    onClicked: App.leaveForHomeView(() => button.beforePop())
}
