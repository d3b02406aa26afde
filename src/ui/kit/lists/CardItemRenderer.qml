import QtQuick
import Vadezod.Ui

// A row that is either plain or, `inCard`, its piece of one card down the middle of the list, as tablets show it.
ItemRenderer {
    id: row

    property bool inCard
    // The row's index in its list; a footer's is the list's count.
    property int position
    property bool isFirst: position === 0
    property bool isLast: !ListView.view || position >= ListView.view.count - 1
    // A card keeps its own padding.
    property real plainHorizontalPadding: Theme.space
    property real plainVerticalPadding: 15
    readonly property real listWidth: ListView.view ? ListView.view.width : parent ? parent.width : 0

    readonly property RowBackground plainBackground: RowBackground {
        row: row
        pressed: row.down && row.showsPress
        selected: row.highlighted
        drawTop: row.drawTop
        drawBottom: row.drawBottom
    }
    readonly property CardPiece cardBackground: CardPiece {
        isFirst: row.isFirst
        isLast: row.isLast
        pressed: row.down && row.showsPress
    }

    x: inCard ? Math.round((listWidth - width) / 2) : 0
    width: inCard ? Math.min(listWidth, Theme.cardRowWidth) : listWidth
    horizontalPadding: inCard ? cardBackground.margin + Theme.space : plainHorizontalPadding
    topPadding: inCard ? 15 + (isFirst ? cardBackground.margin : 0) : plainVerticalPadding
    bottomPadding: inCard ? 15 + (isLast ? cardBackground.margin : 0) : plainVerticalPadding
    background: inCard ? cardBackground : plainBackground
}
