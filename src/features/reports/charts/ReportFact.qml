import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// One line about a report, after its glyph.
RowLayout {
    property alias glyph: icon.text
    property alias text: label.text

    spacing: Theme.spaceSmall
    Layout.preferredWidth: 1

    Icon { id: icon; size: Theme.iconSizeSmall; color: Theme.primary }
    Label { id: label; Layout.fillWidth: true }
}
