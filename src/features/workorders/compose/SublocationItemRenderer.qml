import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui
import Vadezod.WorkOrders

// A sublocation, whose box is a target of its own since the rest of the row expands it; or a section, indented.
SelectionListItemRenderer {
    id: row

    required text
    required selected
    required locked
    required property bool isSection
    required property bool expanded

    signal checkClicked

    leftPadding: isSection ? 30 : Theme.spaceMedium
    rightPadding: isSection ? Theme.spaceMedium : Theme.touchTarget
    glyphOpacity: locked ? 0.65 : 1
    drawTop: false
    Accessible.role: isSection ? Accessible.CheckBox : Accessible.Button

    T.AbstractButton {
        objectName: "checkGlyph"
        visible: !row.isSection
        width: Theme.touchTarget
        height: row.height
        Accessible.role: Accessible.CheckBox
        Accessible.name: row.text
        Accessible.checked: row.selected
        onClicked: row.checkClicked()
    }

    Icon {
        x: row.width - width
        visible: !row.isSection
        width: Theme.touchTarget
        height: row.height
        text: row.expanded ? IconText.up : IconText.down
    }
}
