import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

RecipientPickerBase {
    id: picker

    property alias title: card.title
    property alias missing: card.missing
    // The object name of the button.
    property alias buttonName: button.objectName
    property alias calloutBackKey: drawer.calloutBackKey

    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    TitledContainer {
        id: card
        width: picker.width
        icon: IconText.person
        spacing: 0

        DisclosureButton {
            id: button
            text: Texts.get("air.prompt.ChooseRecipients")
            labelColor: Theme.primaryText
            radius: Theme.radius
            Accessible.description: picker.title
            onClicked: drawer.open(button)
        }

        DividerLine { visible: chosen.visible; Layout.fillWidth: true }

        // A long list scrolls by itself, cut in the middle of a row to show that it does.
        RowList {
            id: chosen
            objectName: "chosenRecipients"
            visible: picker.chosenNames.length > 0
            model: picker.chosenNames
            interactive: count > 8
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(count, 8.5) * 32
            Layout.topMargin: Theme.spaceTiny
            Layout.bottomMargin: Theme.spaceTiny
            delegate: SelectedContactItemRenderer {}
        }
    }

    ContactListDrawer {
        id: drawer
        contacts: picker.contacts
        onToggled: row => picker.toggle(row)
        onClosed: picker.refreshLater()
    }
}
