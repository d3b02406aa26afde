import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ui

InspectionView {
    id: view

    component Choice: DialogButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    TabbedViewNavigator { objectName: "tabbedViewNavigator"; anchors.fill: parent }

    ToastMessage { objectName: "detailsToast" }

    DialogBase {
        id: confirmPopUp
        objectName: "confirmPopUp"
        icon: IconText.clipBoard
        title: Texts.get("air.inspection.CloseInspection")
        message: Texts.get("air.inspection.CloseQuestion")
        preferredWidth: ScreenFacts.isTablet ? 560 : 320

        buttons: GridLayout {
            columns: ScreenFacts.isTablet ? 2 : 1
            rowSpacing: Theme.spaceMedium
            columnSpacing: Theme.spaceMedium

            Choice {
                objectName: "saveUnfinishedButton"
                text: Texts.get("air.inspection.SaveForLater")
                glyph: IconText.save
                onClicked: view.saveForLater()
            }
            Choice {
                objectName: "saveForUploadButton"
                text: Texts.get("air.inspection.Complete")
                glyph: IconText.cloudUpload
                onClicked: view.saveForUpload()
            }
            Choice {
                objectName: "deleteButton"
                text: Texts.get("prompt.Delete")
                glyph: IconText.trash
                variant: Button.Hollow
                color: Theme.danger
                onClicked: view.askToDelete()
            }
            Choice {
                objectName: "cancelButton"
                text: Texts.get("flex.prompt.Cancel")
                variant: Button.Hollow
                onClicked: confirmPopUp.close()
            }
        }
    }

    DialogBase {
        id: confirmAgainPopUp
        objectName: "confirmAgainPopUp"
        icon: IconText.trash
        title: Texts.get("air.inspection.DeleteInspection")
        message: Texts.get("air.inspection.DeleteWarning")
        warns: true
        preferredWidth: 320
        backKey: PopUp.PassOn

        buttons: ColumnLayout {
            spacing: Theme.spaceMedium

            Choice {
                objectName: "confirmDeleteButton"
                text: Texts.get("prompt.Delete")
                color: Theme.danger
                onClicked: view.deleteInspection()
            }
            Choice {
                objectName: "cancelButton"
                text: Texts.get("flex.prompt.Cancel")
                variant: Button.Hollow
                onClicked: confirmAgainPopUp.close()
            }
        }
    }
}
