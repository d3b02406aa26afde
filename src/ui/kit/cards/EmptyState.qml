import QtQuick
import Vadezod.Ui

// Says why there is nothing to show. Centre it in the empty area; what it declares, such as a button, comes last.
Column {
    id: empty

    property string glyph
    property string title
    property string hint
    // How much of the area's left side something in front of it covers: it keeps to the rest.
    property real covered

    // Without a parent while the screen around it is taken down.
    width: Math.min((parent ? parent.width : 0) - covered - 2 * Theme.spaceLarge, ScreenFacts.isTablet ? 400 : 320)
    anchors.horizontalCenterOffset: covered / 2
    spacing: Theme.spaceMedium

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: empty.glyph !== ""
        width: 88
        height: width
        radius: width / 2
        color: Theme.primaryTint

        Icon { anchors.centerIn: parent; text: empty.glyph; size: 40; color: Theme.primary }
    }

    Label {
        width: parent.width
        visible: text !== ""
        text: empty.title
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    Label {
        width: parent.width
        visible: text !== ""
        text: empty.hint
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
