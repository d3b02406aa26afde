pragma ComponentBehavior: Bound

import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

// The check rows of a PlacePicker.
SidePanel {
    id: panel

    property alias sublocations: list.model

    signal toggled(int row)
    signal expansionToggled(int row)

    openFromRight: true
    calloutBackKey: PopUp.PassOn
    actions: Button {
        objectName: "doneButton"
        variant: Button.Plain
        text: Texts.get("air.prompt.Done")
        onClicked: panel.close()
    }

    RowList {
        id: list
        objectName: "sublocationSectionList"
        anchors.fill: parent
        delegate: SublocationItemRenderer {
            required property int index

            onCheckClicked: panel.toggled(index)
            onClicked: isSection ? panel.toggled(index) : panel.expansionToggled(index)
        }
    }

    EmptyState {
        anchors.centerIn: parent
        visible: list.count === 0
        glyph: IconText.locationOutline
        title: Texts.get("air.prompt.NoSublocations")
    }
}
