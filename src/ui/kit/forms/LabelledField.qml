import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A caption above the control that it declares, or above a read-only `value`, and an error below. The caption of a
// field that lacks what a form needs turns red.
ColumnLayout {
    id: field

    default property alias content: controls.data
    property string label
    property string value
    property string error
    property bool mandatory
    property bool missing

    spacing: 6
    Layout.fillWidth: true
    Layout.fillHeight: false

    Label {
        objectName: "fieldLabel"
        text: field.mandatory ? field.label + "\u00a0*" : field.label
        color: field.missing ? Theme.danger : Theme.secondaryText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSmall
        Layout.fillWidth: true
    }

    Label {
        visible: text !== ""
        text: field.value
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceTiny
    }

    ColumnLayout {
        id: controls
        visible: children.length > 0
        spacing: 0
    }

    ErrorLabel { text: field.error }
}
