import QtQuick
import Vadezod.Ui

// Without its store the application could keep nothing, so it goes no further than this.
View {
    id: view

    EmptyState {
        objectName: "storeFailure"
        anchors.centerIn: parent
        glyph: IconText.alert
        title: Texts.get("air.error.StoreCannotBeOpened")
        hint: Texts.get("air.error.StoreCannotBeOpenedHint")

        Button {
            objectName: "closeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.upper("prompt.Close")
            onClicked: view.goBack()
        }
    }
}
