import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// The scroll bar of either direction; it shows while the content moves. `topPadding` keeps it clear of a header.
T.ScrollIndicator {
    id: bar

    property bool alwaysShown

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 2
    minimumSize: Math.min(1, Theme.spaceLarge / Math.max(1, horizontal ? width : height))

    contentItem: Rectangle {
        implicitWidth: 5
        implicitHeight: 5
        radius: 2.5
        color: Theme.scrollThumb
        visible: bar.size < 1
        opacity: bar.active || bar.alwaysShown ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.duration } }
    }
}
