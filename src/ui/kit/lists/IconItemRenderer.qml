import QtQuick
import Vadezod.Ui

// A glyph before one line of text, above an inset rule unless `drawBottom` is false. It shows no press.
ItemRenderer {
    id: row

    property string glyph: IconText.location
    property int iconSize: Theme.iconSize
    property color iconColor: Theme.primary
    property color backgroundColor: Theme.surface

    contentItem: Item {
        implicitHeight: Math.max(glyphIcon.implicitHeight, label.implicitHeight)

        Icon {
            id: glyphIcon
            anchors.verticalCenter: parent.verticalCenter
            text: row.glyph
            size: row.iconSize
            color: row.iconColor
        }

        Label {
            id: label
            x: glyphIcon.implicitWidth + row.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - x)
            text: row.text
            font: row.font
        }
    }

    background: Rectangle {
        color: row.backgroundColor

        Rectangle {
            x: Theme.spaceMedium
            y: parent.height - height
            width: parent.width - 2 * x
            height: Theme.hairline
            visible: row.drawBottom
            color: Theme.insetRule
        }
    }
}
