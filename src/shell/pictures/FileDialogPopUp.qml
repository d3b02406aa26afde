import QtQuick
import QtQuick.Dialogs
import Vadezod.Ui

// Makes the file dialog one of the stage's pop-ups, which the back key and a logout close.
PopUp {
    id: popUp

    property url folder
    // Empty for any file.
    property string pictureFilter

    objectName: "fileDialog"
    openDuration: 0
    closeDuration: 0
    onIsOpenChanged: isOpen ? dialog.open() : dialog.close()

    FileDialog {
        id: dialog
        title: popUp.pictureFilter ? Texts.get("air.prompt.SelectPhoto") : Texts.get("air.prompt.SelectFile")
        currentFolder: popUp.folder
        nameFilters: popUp.pictureFilter ? [popUp.pictureFilter] : []
        onAccepted: popUp.close(true, selectedFile)
        onRejected: popUp.close()
    }
}
