import QtQuick
import Vadezod.Ui

// One row's piece of a card that a whole list makes up. The shadow keeps to a margin within the row.
Item {
    id: piece

    property bool isFirst
    property bool isLast
    property bool pressed
    readonly property int margin: 12

    clip: true

    // Where the card goes on, the face reaches so far out that neither its corners nor its shadow show.
    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: piece.margin
        anchors.rightMargin: piece.margin
        anchors.topMargin: piece.isFirst ? piece.margin : -piece.margin
        anchors.bottomMargin: piece.isLast ? piece.margin : -piece.margin
        radius: Theme.radius
        color: piece.pressed ? Theme.rowPressed : Theme.surface

        Shadow {}
    }

    Rectangle {
        x: piece.margin
        width: piece.width - 2 * x
        height: Theme.hairline
        visible: !piece.isFirst
        color: Theme.rowRule
    }
}
