import QtQuick
import Vadezod.Ui

// One card behind all the rows of a list, down the middle of the screen, as tablets show lists of facts. It scrolls
// with the rows: give them its `x` and `width`, and the list `margin` above and below them.
Rectangle {
    id: card

    required property ListView list
    // The screen's background around the card, and the card's rounded ends above the first row and below the last.
    readonly property real margin: Theme.space + Theme.radius

    objectName: "listCard"
    parent: list.contentItem
    z: -1
    visible: list.count > 0
    x: Math.round((list.width - width) / 2)
    y: list.originY - Theme.radius
    width: Math.min(list.width - 2 * Theme.space, Theme.cardWidth)
    height: list.contentHeight + 2 * Theme.radius
    radius: Theme.radius
    color: Theme.surface

    Shadow {}
}
