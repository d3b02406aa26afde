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
        // Wide enough for the longest choice of any language, in its column.
        preferredWidth: Math.max(ScreenFacts.isTablet ? 560 : 320,
                                 choices.columns * (widestChoice + choices.columnSpacing) - choices.columnSpacing + 30)

        readonly property real widestChoice: Math.max(saveUnfinished.implicitWidth, saveForUpload.implicitWidth,
                                                      deleteChoice.implicitWidth, cancelChoice.implicitWidth)

        buttons: GridLayout {
            id: choices
            columns: ScreenFacts.isTablet ? 2 : 1
            rowSpacing: Theme.spaceMedium
            columnSpacing: Theme.spaceMedium

            Choice {
                id: saveUnfinished
                objectName: "saveUnfinishedButton"
                text: Texts.get("air.inspection.SaveForLater")
                glyph: IconText.save
                onClicked: view.saveForLater()
            }
            Choice {
                id: saveForUpload
                objectName: "saveForUploadButton"
                text: Texts.get("air.inspection.Complete")
                glyph: IconText.cloudUpload
                onClicked: view.saveForUpload()
            }
            Choice {
                id: deleteChoice
                objectName: "deleteButton"
                text: Texts.get("prompt.Delete")
                glyph: IconText.trash
                variant: Button.Hollow
                color: Theme.danger
                onClicked: view.askToDelete()
            }
            Choice {
                id: cancelChoice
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
