import Vadezod.Ui

OkDialog {
    cancelVisible: true
}
