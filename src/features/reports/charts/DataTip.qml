import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// A bubble that points at `target` in its parent: from above where there is room, else from below.
T.AbstractButton {
    id: tip

    property rect target
    readonly property real pointX: target.x + target.width / 2
    readonly property bool above: target.y >= height

    objectName: "dataTip"
    x: Math.round(Math.max(0, Math.min(parent.width - width, pointX - width / 2)))
    y: Math.round(above ? target.y - height : target.y + target.height)
    width: Math.min(Math.ceil(metrics.advanceWidth) + 1 + leftPadding + rightPadding, parent.width, Theme.readingWidth)
    height: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: Theme.spaceMedium
    verticalPadding: Theme.spaceSmall
    font.family: Theme.fontFamily
    font.pixelSize: ScreenFacts.isTablet ? 18 : 14
    Accessible.role: Accessible.ToolTip

    contentItem: Label {
        text: tip.text
        font: tip.font
        color: Theme.inverseText
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }

    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.text

        Rectangle {
            x: Math.max(width, tip.pointX - tip.x) - width / 2
            y: (tip.above ? parent.height : 0) - height / 2
            width: 10
            height: width
            rotation: 45
            antialiasing: true
            color: parent.color
        }
    }

    TextMetrics { id: metrics; font: tip.font; text: tip.text }
}
