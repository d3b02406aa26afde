import Vadezod.Ui

// Says that the server has not taken a change to a work order.
OkDialog {
    objectName: "updateError"
    icon: IconText.alert
    warns: true
    title: Texts.get("flex.prompt.Error")
    message: Texts.get("air.error.WorkOrderNotUpdated")
}
