import QtQuick
import Vadezod.Ui

// One of the three buttons of the services' button bar.
SelectableButton {
    width: Math.min(Math.floor(ScreenFacts.windowSize.width / 3), 216)
    variant: Button.Plain
    washed: down || selected || visualFocus
    horizontalPadding: Theme.spaceTiny
    radius: 0
    font.pixelSize: Theme.fontSmall
}
