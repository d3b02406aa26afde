import QtQuick
import Vadezod.Reports

ShadowContainerLabelItemRenderer {
    id: row

    required text
    required property bool isTrackingItem
    required property string abbreviation
    required property string colorHex

    objectName: "lineRow"
    Accessible.description: abbreviation

    contentItem: RatedLine {
        text: row.text
        isTrackingItem: row.isTrackingItem
        abbreviation: row.abbreviation
        colorHex: row.colorHex
    }
}
