import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// A bubble that points at the end of `target` from beside it and keeps within `area`, both in its parent: after the end
// where its text fits, else on the roomier side. It leaves the bottom of `area` only when it is taller than that.
T.AbstractButton {
    id: tip

    property rect target
    property rect area
    readonly property real pointX: target.x + target.width
    readonly property real pointY: target.y + target.height / 2
    readonly property int arrowReach: 7
    readonly property real textWidth: Math.ceil(metrics.advanceWidth) + 1 + leftPadding + rightPadding
    readonly property real roomAfter: area.x + area.width - pointX - arrowReach
    readonly property real roomBefore: pointX - arrowReach - area.x
    readonly property bool after: roomAfter >= Math.min(textWidth, Theme.readingWidth) || roomAfter >= roomBefore

    objectName: "dataTip"
    x: Math.round(after ? pointX + arrowReach : pointX - arrowReach - width)
    y: Math.round(Math.min(area.y + area.height - height, Math.max(area.y, pointY - height / 2)))
    width: Math.min(textWidth, after ? roomAfter : roomBefore, Theme.readingWidth)
    height: implicitContentHeight + topPadding + bottomPadding
    horizontalPadding: Theme.spaceMedium
    verticalPadding: Theme.spaceSmall
    font.family: Theme.fontFamily
    font.pixelSize: ScreenFacts.isTablet ? 18 : Theme.fontSmall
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
            x: (tip.after ? 0 : parent.width) - width / 2
            y: Math.max(parent.radius, Math.min(parent.height - height - parent.radius, tip.pointY - tip.y - height / 2))
            width: 10
            height: width
            rotation: 45
            antialiasing: true
            color: parent.color
        }
    }

    TextMetrics { id: metrics; font: tip.font; text: tip.text }
}
