import QtQuick
import Vadezod.Shell
import Vadezod.Ui

StoreFailureView {
    id: view

    EmptyState {
        objectName: "storeFailure"
        anchors.centerIn: parent
        glyph: IconText.alert
        title: view.title
        hint: view.hint

        Button {
            objectName: "closeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("prompt.Close")
            onClicked: view.goBack()
        }
    }
}
