import QtQuick
import Vadezod.Ui

// Text that wraps between words only. A word too wide for a line makes the whole text a little smaller, down to
// `smallestSize`; one that is too wide even then breaks where it must, so that nothing is cut off.
Label {
    id: label

    property int size: Theme.fontBody
    property int smallestSize: Math.floor(0.8 * size)
    property bool bold
    readonly property int fittedSize: WordFit.pixelSize(text, Theme.fontFamily, bold, size, smallestSize, width)

    font.pixelSize: fittedSize > 0 ? fittedSize : size
    font.bold: bold
    wrapMode: fittedSize > 0 ? Text.WordWrap : Text.WrapAnywhere
    elide: Text.ElideNone
}
