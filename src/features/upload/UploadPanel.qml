import QtQuick
import Vadezod.Ui

// One of the upload screen's panels, which lie side by side and slide through it.
FormScroller {
    id: panel

    // Above 0 it is yet to come, below 0 it is done with.
    property int place
    // In widths of the screen. A panel that is passed over never shows.
    property real offset: Math.sign(place)
    property bool wasShown

    x: offset * width
    width: parent.width
    height: parent.height
    visible: place === 0 || (wasShown && offset > -1)
    maximumContentWidth: Theme.readingWidth
    topPadding: ScreenFacts.isTablet ? 2 * Theme.spaceLarge : Theme.space
    spacing: Theme.spaceMedium

    onPlaceChanged: wasShown = wasShown || place === 0

    Behavior on offset {
        NumberAnimation { duration: Theme.duration; easing.type: Easing.OutCubic }
    }
}
