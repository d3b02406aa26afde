import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// One score beside the words that say what it counts.
Item {
    id: line

    property string caption
    property alias score: value.text
    property alias name: value.objectName

    implicitHeight: Math.max(Theme.touchTarget, words.height)
    Layout.fillWidth: true
    Accessible.role: Accessible.StaticText
    Accessible.name: Texts.labelled(caption, score)

    Label {
        id: words
        anchors.verticalCenter: parent.verticalCenter
        width: value.x - Theme.spaceMedium
        text: line.caption
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }

    Label {
        id: value
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.primaryText
        font.pixelSize: Theme.fontDisplay
        font.bold: true
        Accessible.ignored: true
    }
}
