import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

PlacePickerBase {
    id: picker

    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    TitledContainer {
        id: card
        width: picker.width
        icon: IconText.location
        title: Texts.get("air.prompt.Places")
        spacing: 0

        DisclosureButton {
            id: button
            objectName: "subSecButton"
            text: Texts.get("air.prompt.ChoosePlaces")
            labelColor: Theme.primaryText
            radius: Theme.radius
            onClicked: drawer.open(button)
        }

        DividerLine { visible: chosen.visible; Layout.fillWidth: true }

        Column {
            id: chosen
            objectName: "selectedSublocationSectionGroup"
            visible: picker.chosen.count > 0
            padding: Theme.spaceTiny
            leftPadding: 0
            rightPadding: 0
            Layout.fillWidth: true

            Repeater {
                model: picker.chosen
                delegate: SelectedSublocationSectionItemRenderer {}
            }
        }
    }

    SublocationSectionDrawer {
        id: drawer
        title: card.title
        sublocations: picker.rows
        onToggled: row => picker.toggle(row)
        onExpansionToggled: row => picker.toggleExpanded(row)
        onClosed: picker.takeChoice()
    }
}
