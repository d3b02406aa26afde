pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

NotificationSettings {
    id: settings

    implicitHeight: loaded ? serverSideSettingsGroup.implicitHeight : noConnectionLabel.implicitHeight

    Component {
        id: eventBox

        CheckBox {
            required property string eventID
            required property string name
            required text

            objectName: name
            checked: settings.tickedEvents[eventID] === true
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            onToggled: settings.tickEvent(eventID, checked)
        }
    }

    ErrorLabel {
        id: noConnectionLabel
        objectName: "noConnectionLabel"
        width: parent.width
        text: settings.noConnection ? Texts.get("air.error.NotificationSettingsNeedConnection") : ""
    }

    ColumnLayout {
        id: serverSideSettingsGroup
        objectName: "serverSideSettingsGroup"
        width: parent.width
        visible: settings.loaded
        spacing: 0

        Label {
            objectName: "noteLabel"
            text: settings.isClient ? Texts.get("EmailNotificationForm.InternalExternal.Client.Explanation")
                                    : Texts.get("EmailNotificationForm.InternalExternal.Explanation")
            textFormat: Text.StyledText
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
            Layout.fillWidth: true
        }

        SectionHeading { text: Texts.get("air.prompt.ExternalWorkOrders"); topPadding: Theme.spaceLarge }
        Repeater { model: settings.externalEvents; delegate: eventBox }

        RowLayout {
            spacing: Theme.spaceMedium

            DelayField {
                name: "delayExternalHours"
                label: Texts.get("air.prompt.DelayHours")
                text: settings.externalDelayHours
                onEdited: typed => settings.externalDelayHours = typed
            }

            DelayField {
                name: "delayExternalMinutes"
                label: Texts.get("air.prompt.DelayMinutes")
                text: settings.externalDelayMinutes
                onEdited: typed => settings.externalDelayMinutes = typed
            }
        }

        SectionHeading { text: Texts.get("air.prompt.InternalWorkOrders"); topPadding: Theme.spaceLarge }
        Repeater { model: settings.internalEvents; delegate: eventBox }

        RowLayout {
            spacing: Theme.spaceMedium

            DelayField {
                name: "delayInternalHours"
                label: Texts.get("air.prompt.DelayHours")
                text: settings.internalDelayHours
                onEdited: typed => settings.internalDelayHours = typed
            }

            DelayField {
                name: "delayInternalMinutes"
                label: Texts.get("air.prompt.DelayMinutes")
                text: settings.internalDelayMinutes
                onEdited: typed => settings.internalDelayMinutes = typed
            }
        }

        MessageTypeGroup { visible: !settings.isClient; settings: settings }
    }
}
