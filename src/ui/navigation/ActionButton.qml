import QtQuick
import Vadezod.Ui

// A button of the action bar. With a glyph it shows only that, and `text` is its accessible name.
Button {
    variant: Button.Plain
    color: Theme.chromeText
    labelVisible: glyph === ""
    glyphSize: Theme.iconSize
    leftPadding: Theme.spaceMedium
    rightPadding: Theme.spaceMedium
    radius: height / 2
}
