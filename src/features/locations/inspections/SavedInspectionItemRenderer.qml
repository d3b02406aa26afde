import QtQuick
import Vadezod.Ui

// An inspection on the device: its location, and when it was last worked on.
SwipeToDeleteItemRenderer {
    required property int index
    required text
    required message

    objectName: "inspectionRow"
    drawTop: false
    drawBottom: false
}
