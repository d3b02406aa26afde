import QtQuick
import Vadezod.Reports
import Vadezod.Ui

ItemRenderer {
    id: row

    required text
    required property bool isTrackingItem
    required property string abbreviation
    required property string colorHex

    objectName: "lineRow"
    horizontalPadding: 10
    verticalPadding: 10
    Accessible.description: abbreviation

    contentItem: RatedLine {
        text: row.text
        isTrackingItem: row.isTrackingItem
        abbreviation: row.abbreviation
        colorHex: row.colorHex
    }

    background: RowBackground {
        row: row
        color: row.down ? Theme.rowPressed : row.isTrackingItem ? Theme.nestedRow : Theme.surface
    }
}
