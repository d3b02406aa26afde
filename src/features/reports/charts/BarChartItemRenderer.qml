import QtQuick
import Vadezod.Ui

// One bar, as wide as the value axis, with its label inside where that fits. A label that fits on neither side takes
// the roomier one, and two lines.
Item {
    id: renderer

    property real fraction
    property alias text: label.text
    property bool highlighted
    // How far a label may reach beyond the axis.
    property real overhang
    readonly property int inset: 5
    readonly property real length: Math.max(2, Math.round(fraction * width))
    readonly property real roomInside: length - 2 * inset
    readonly property real roomOutside: width + overhang - length - inset
    readonly property bool outside: metrics.advanceWidth > roomInside && roomOutside > roomInside

    Rectangle {
        objectName: "bar"
        width: renderer.length
        height: renderer.height
        radius: 2
        color: renderer.highlighted ? Qt.darker(Theme.chartBar, 1.12) : Theme.chartBar
    }

    // Keeps the goal line, which runs behind the bars, out of a label beside its bar.
    Rectangle {
        x: label.x - 3
        y: label.y
        width: label.width + 6
        height: label.height
        visible: renderer.outside
        color: Theme.surface
    }

    Label {
        id: label
        objectName: "barLabel"
        x: renderer.outside ? renderer.length + renderer.inset : renderer.length - width - renderer.inset
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(metrics.advanceWidth) + 1, renderer.outside ? renderer.roomOutside : renderer.roomInside)
        horizontalAlignment: renderer.outside ? Text.AlignLeft : Text.AlignRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        font.pixelSize: Theme.fontSmall
        Accessible.ignored: true
    }

    TextMetrics { id: metrics; font: label.font; text: label.text }
}
