import QtQuick
import Vadezod.Ui

// The heading of a section, which lies a little below the rows around it.
Rectangle {
    id: header

    property string icon
    property string name
    property bool isFirst

    color: Theme.background

    component Shade: Rectangle {
        width: parent.width
        height: 3
        opacity: 0.6
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.pressed }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Rectangle { width: parent.width; height: Theme.hairline; visible: !header.isFirst; color: Theme.rowRule }
    Shade { visible: !header.isFirst }
    Shade { anchors.bottom: parent.bottom; rotation: 180 }

    Icon {
        id: glyph
        x: Theme.space
        height: header.height
        text: header.icon
        size: Theme.iconSizeSmall
        color: Theme.primaryDark
    }

    SectionHeading {
        objectName: "sectionHeader"
        x: glyph.x + glyph.width + Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, header.width - x - Theme.spaceSmall)
        topPadding: 0
        wrapMode: Text.NoWrap
        text: header.name
    }
}
