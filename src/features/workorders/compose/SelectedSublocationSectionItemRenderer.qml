import QtQuick
import Vadezod.Ui

// A chosen place. Beside a section, the sublocation's name takes at most half of the room for text.
Row {
    id: row

    required property string sublocationName
    required property string sectionName
    readonly property bool hasSection: sectionName !== ""
    readonly property real textWidth: Math.max(0, width - leftPadding - rightPadding - sublocationGlyph.width - spacing
                                                  - (hasSection ? sectionGlyph.width + 2 * spacing : 0))

    width: parent ? parent.width : 0
    height: 32
    leftPadding: Theme.spaceMedium
    rightPadding: Theme.spaceMedium
    spacing: Theme.spaceSmall

    Icon { id: sublocationGlyph; height: row.height; text: IconText.locationOutline; size: Theme.iconSizeSmall }

    Label {
        id: sublocation
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(naturalSize.advanceWidth) + 1, row.hasSection ? row.textWidth / 2 : row.textWidth)
        text: row.sublocationName

        TextMetrics { id: naturalSize; font: sublocation.font; text: sublocation.text }
    }

    Icon {
        id: sectionGlyph
        visible: row.hasSection
        height: row.height
        text: IconText.pieOutline
        size: Theme.iconSizeSmall
    }

    Label {
        anchors.verticalCenter: parent.verticalCenter
        visible: row.hasSection
        width: row.textWidth - sublocation.width
        text: row.sectionName
    }
}
