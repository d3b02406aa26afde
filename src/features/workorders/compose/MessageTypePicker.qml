pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

// It takes no room while there are no types.
MessageTypePickerBase {
    id: picker
    objectName: "possibleMessageTypesList"
    visible: messageTypes.count > 0
    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    TitledContainer {
        id: card
        width: picker.width
        icon: IconText.list
        title: Texts.get("air.prompt.MessageTypes")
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
