pragma ComponentBehavior: Bound

import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

// The check rows of a RecipientPicker, under the headings of their groups.
SidePanel {
    id: panel

    property alias contacts: contactList.model

    signal toggled(int row)

    title: Texts.get("air.prompt.Recipients")
    openFromRight: true
    actions: Button {
        objectName: "doneButton"
        variant: Button.Plain
        text: Texts.get("air.prompt.Done")
        onClicked: panel.close()
    }

    RowList {
        id: contactList
        objectName: "contactList"
        anchors.fill: parent
        delegate: Column {
            id: entry

            required property int index
            required property string heading
            required property string name
            required property bool selected
            required property bool locked

            width: contactList.width

            SectionHeading {
                width: parent.width
                visible: text !== ""
                text: entry.heading
                padding: 10
                topPadding: Theme.space
            }

            SelectionListItemRenderer {
                text: entry.name
                selected: entry.selected
                locked: entry.locked
                glyphOpacity: locked ? 0.65 : 1
                drawTop: entry.heading !== ""
                onClicked: panel.toggled(entry.index)
            }
        }
    }

    EmptyState {
        anchors.centerIn: parent
        visible: contactList.count === 0
        glyph: IconText.person
        title: Texts.get("air.prompt.NoRecipients")
    }
}
