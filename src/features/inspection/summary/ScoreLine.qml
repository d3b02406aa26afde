import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// One score beside the words that say what it counts.
RowLayout {
    id: line

    property string caption
    property alias score: value.text
    property alias name: value.objectName

    spacing: Theme.spaceMedium
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + ": " + score

    Label {
        text: line.caption
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.ignored: true
    }

    Label {
        id: value
        color: Theme.primaryText
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.fontDisplay
        font.bold: true
        Layout.minimumWidth: Math.max(112, Math.ceil(implicitWidth))
        Accessible.ignored: true
    }
}
