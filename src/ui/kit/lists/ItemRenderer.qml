import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// The base of tappable rows: `text` on the common background. Give it another `contentItem` for more than a label.
T.ItemDelegate {
    id: row

    property bool drawTop: true
    property bool drawBottom: true
    property bool showsPress: true

    width: ListView.view ? ListView.view.width : parent ? parent.width : 0
    implicitHeight: Math.max(Theme.touchTarget, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    horizontalPadding: Theme.spaceMedium
    verticalPadding: Theme.spaceMedium
    spacing: Theme.spaceSmall
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    contentItem: Label {
        text: row.text
        font: row.font
        color: row.enabled ? Theme.text : Theme.disabledText
        verticalAlignment: Text.AlignVCenter
    }

    background: RowBackground {
        row: row
        pressed: row.down && row.showsPress
        selected: row.highlighted
        drawTop: row.drawTop
        drawBottom: row.drawBottom
    }
}
