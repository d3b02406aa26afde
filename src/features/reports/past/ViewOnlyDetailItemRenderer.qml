import QtQuick
import Vadezod.Reports
import Vadezod.Ui

CardItemRenderer {
    id: row

    required text
    required property bool isTrackingItem
    required property string abbreviation
    required property string colorHex

    objectName: "lineRow"
    plainHorizontalPadding: 10
    plainVerticalPadding: 10
    plainBackground.color: row.down ? Theme.rowPressed : row.isTrackingItem ? Theme.nestedRow : Theme.surface
    Accessible.description: abbreviation

    contentItem: RatedLine {
        text: row.text
        isTrackingItem: row.isTrackingItem
        abbreviation: row.abbreviation
        colorHex: row.colorHex
    }
}
