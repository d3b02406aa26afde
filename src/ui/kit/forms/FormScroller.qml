import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Ui

// Lays out what it declares as a ColumnLayout does, centred on a wide screen, and keeps the focused input in view.
Flickable {
    id: scroller

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: Theme.space
    property real topPadding: padding
    property real bottomPadding: padding
    property real maximumContentWidth: Theme.formWidth

    function reveal(item: Item) { follower.reveal(item) }

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + topPadding + bottomPadding
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    T.ScrollIndicator.vertical: ScrollThumb {}

    ColumnLayout {
        id: column
        x: Math.round((scroller.width - width) / 2)
        y: scroller.topPadding
        width: Math.min(scroller.width - 2 * scroller.padding, scroller.maximumContentWidth)
        spacing: Theme.space
    }

    FocusFollower { id: follower; flickable: scroller }
}
