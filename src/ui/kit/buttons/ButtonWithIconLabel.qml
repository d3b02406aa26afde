import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A tile: a coloured glyph beside its label or, when `vertical`, above it. The label may take two lines; tiles in a
// row keep their glyphs level when each holds room for both (`reservedLines`).
Button {
    id: button
    capitals: false

    property string iconLabel
    property color iconColor: Theme.primary
    property int iconSize: vertical ? Theme.iconSizeLarge : Theme.iconSize
    property bool vertical
    property int reservedLines: 1

    color: Theme.surface
    labelColor: Theme.text
    horizontalPadding: Theme.spaceMedium
    verticalPadding: Theme.spaceMedium

    FontMetrics { id: metrics; font: button.font }

    contentItem: Item {
        implicitWidth: parts.implicitWidth
        implicitHeight: parts.implicitHeight
        opacity: button.enabled ? 1 : Theme.disabledOpacity

        GridLayout {
            id: parts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            columns: button.vertical ? 1 : 2
            rowSpacing: Theme.spaceSmall
            columnSpacing: Theme.spaceMedium

            Icon {
                text: button.iconLabel
                size: button.iconSize
                color: button.iconColor
                Layout.alignment: Qt.AlignCenter
            }

            Label {
                visible: button.labelVisible
                text: button.text
                font: button.font
                color: button.labelColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                horizontalAlignment: button.vertical ? Text.AlignHCenter : Text.AlignLeft
                verticalAlignment: Text.AlignTop
                Layout.fillWidth: true
                Layout.minimumHeight: Math.ceil(button.reservedLines * metrics.lineSpacing)
                Accessible.ignored: true
            }
        }
    }
}
