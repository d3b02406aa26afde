pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

// Whether every message type notifies, or only the ticked ones.
ColumnLayout {
    id: group

    required property NotificationSettings settings

    spacing: 0

    SectionHeading { text: Texts.get("air.prompt.MessageTypes"); topPadding: Theme.spaceLarge }

    RadioButton {
        objectName: "allMessageTypes"
        text: Texts.get("air.prompt.AllMessageTypes")
        checked: group.settings.forAllMessageTypes
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        onClicked: group.settings.forAllMessageTypes = true
    }

    RadioButton {
        objectName: "selectedMessageTypes"
        text: Texts.get("air.prompt.SelectedMessageTypes")
        checked: !group.settings.forAllMessageTypes
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        onClicked: group.settings.forAllMessageTypes = false
    }

    Repeater {
        model: group.settings.messageTypes

        delegate: CheckBox {
            required property int index
            required property bool selected
            required text

            visible: !group.settings.forAllMessageTypes
            checked: selected
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: Theme.iconSize
            onToggled: group.settings.tickMessageType(index, checked)
        }
    }
}
