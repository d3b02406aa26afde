import QtQuick
import Vadezod.Ui

ActionButton {
    objectName: "backButton"
    glyph: IconText.back
    text: Texts.get("prompt.Back")
}
