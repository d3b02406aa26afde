pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

// It takes no room while there are no types.
MessageTypePickerBase {
    id: picker
    objectName: "possibleMessageTypesList"
    property bool mandatory
    property bool missing

    visible: messageTypes.count > 0
    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    TitledContainer {
        id: card
        width: picker.width
        icon: IconText.list
        title: Texts.get("air.prompt.MessageTypes") + (picker.mandatory ? "\u00a0*" : "")
        missing: picker.missing
        paddingTop: Theme.radius
        paddingBottom: Theme.radius
        spacing: 0

        Repeater {
            model: picker.messageTypes

            SelectionListItemRenderer {
                required property int index
                required text
                required selected
                required locked

                background.visible: down
                Layout.fillWidth: true
                onClicked: picker.toggle(index)
            }
        }
    }
}
