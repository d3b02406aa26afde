import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// The list of every screen: recycled rows, a scroll bar, no background and no row selected at first.
ListView {
    id: list

    property real scrollBarTopPadding: 0

    function ensureIndexIsVisible(index: int) {
        positionViewAtIndex(index, ListView.Contain)
    }

    clip: true
    reuseItems: true
    pixelAligned: true
    currentIndex: -1
    highlightFollowsCurrentItem: false
    Accessible.role: Accessible.List

    T.ScrollIndicator.vertical: ScrollThumb { topPadding: padding + list.scrollBarTopPadding }
}
