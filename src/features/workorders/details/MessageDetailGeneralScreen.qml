import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

MessageDetailGeneralView {
    id: view
    retained: true

    FormScroller {
        anchors.fill: parent
        padding: Theme.spaceMedium
        spacing: Theme.spaceMedium
        maximumContentWidth: Theme.cardWidth

        ShadowContainer {
            spacing: 0
            paddingTop: Theme.spaceTiny
            paddingBottom: Theme.spaceTiny

            SelectionList {
                objectName: "WOStatus"
                visible: view.canChangeStatus
                icon: IconText.status
                title: Texts.get("air.prompt.WorkOrderStatus")
                useSubtitle: true
                confirmSelection: true
            }

            GeneralRow {
                objectName: "workOrderStatusLabel"
                glyph: IconText.status
                caption: Texts.get("air.prompt.WorkOrderStatus")
                text: view.canChangeStatus ? "" : view.status
            }

            SelectionList {
                objectName: "SPPriority"
                visible: view.canChangePriority
                icon: IconText.flag
                title: Texts.get("air.prompt.ProviderPriority")
                useSubtitle: true
                confirmSelection: true
            }

            GeneralRow {
                objectName: "spPriorityLabel"
                glyph: IconText.flag
                caption: Texts.get("air.prompt.ProviderPriority")
                text: view.canChangePriority ? "" : view.spPriority
            }

            GeneralRow {
                objectName: "clientPriorityLabel"
                glyph: IconText.flagOutline
                caption: Texts.get("air.prompt.ClientPriority")
                text: view.clientPriority
            }

            GeneralRow {
                objectName: "dueDateLabel"
                glyph: IconText.clockOutline
                caption: Texts.get("air.prompt.DueDate") + (view.overDue ? " · " + Texts.get("air.prompt.Overdue") : "")
                text: view.dueDate
                textColor: view.overDue ? Theme.danger : Theme.text
                tappable: view.canChangeDueDate
                onClicked: view.editDueDate()
            }
        }

        ShadowContainer {
            spacing: 0
            paddingTop: Theme.spaceTiny
            paddingBottom: Theme.spaceTiny

            GeneralRow {
                objectName: "subject"
                glyph: IconText.details
                caption: Texts.get("air.prompt.Subject")
                text: view.subject
            }

            GeneralRow {
                objectName: "WOID"
                glyph: IconText.workOrders
                caption: Texts.get("air.prompt.WorkOrderNumber")
                text: view.number
            }

            GeneralRow {
                objectName: "source"
                glyph: IconText.person
                caption: Texts.get("air.prompt.Source")
                text: view.source
            }

            GeneralRow {
                objectName: "sublocation"
                glyph: IconText.location
                caption: Texts.get("air.prompt.Places")
                text: view.places
                tappable: view.hasSeveralPlaces
                onClicked: view.viewSublocations()
            }

            GeneralRow {
                objectName: "dialogStatus"
                glyph: IconText.inbox
                caption: Texts.get("air.prompt.DialogStatus")
                text: view.dialogStatus
            }
        }
    }

    // Closes with whether the work order is to be filed as well.
    DialogBase {
        id: question
        objectName: "countsAsCompletedDialog"
        icon: IconText.file
        title: Texts.get("air.prompt.FileThisWorkOrder")
        message: Texts.get("air.prompt.StatusCountsAsCompleted")
        buttons: ColumnLayout {
            spacing: Theme.spaceMedium

            DialogButton {
                objectName: "changeAndFileBtn"
                text: Texts.get("air.prompt.ChangeAndFile")
                Layout.fillWidth: true
                onClicked: question.close(true, true)
            }

            DialogButton {
                objectName: "changeOnlyBtn"
                variant: Button.Hollow
                text: Texts.get("air.prompt.ChangeStatusOnly")
                Layout.fillWidth: true
                onClicked: question.close(true, false)
            }

            DialogButton {
                objectName: "cancelButton"
                variant: Button.Hollow
                text: Texts.get("flex.prompt.Cancel")
                Layout.fillWidth: true
                onClicked: question.close()
            }
        }
    }
}
