import QtQuick
import QtQuick.Dialogs
import Vadezod.Ui

// Makes the file dialog one of the stage's pop-ups, which the back key and a logout close.
PopUp {
    id: popUp

    property url folder

    objectName: "fileDialog"
    openDuration: 0
    closeDuration: 0
    onIsOpenChanged: isOpen ? dialog.open() : dialog.close()

    FileDialog {
        id: dialog
        title: Texts.get("air.prompt.SelectFile")
        currentFolder: popUp.folder
        onAccepted: popUp.close(true, selectedFile)
        onRejected: popUp.close()
    }
}
