import QtQuick
import Vadezod.Reports
import Vadezod.Ui

// The tablet's row, drawn as its piece of one card in the middle of the list: `text`, or another `contentItem`.
ItemRenderer {
    id: row

    // The row's index in its list; a footer's is the list's count.
    property int position
    property bool isFirst: position === 0
    property bool isLast: !ListView.view || position >= ListView.view.count - 1
    readonly property real listWidth: ListView.view ? ListView.view.width : parent ? parent.width : 0

    x: Math.round((listWidth - width) / 2)
    width: Math.min(listWidth, Theme.cardRowWidth)
    horizontalPadding: card.margin + Theme.space
    topPadding: 15 + (isFirst ? card.margin : 0)
    bottomPadding: 15 + (isLast ? card.margin : 0)

    background: CardPiece {
        id: card
        isFirst: row.isFirst
        isLast: row.isLast
        pressed: row.down && row.showsPress
    }
}
