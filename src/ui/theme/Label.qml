import QtQuick
import Vadezod.Ui

// Text in the application's font, never read as markup. One line with an ellipsis unless `wrapMode` is set.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
