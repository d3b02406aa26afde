import QtQuick
import Vadezod.Ui

// One glyph of IconText, given as `text`.
Text {
    property int size: Theme.iconSize

    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Theme.secondaryText
    font.family: Theme.iconFontFamily
    font.pixelSize: size
    Accessible.ignored: true
}
