import QtQuick
import Vadezod.Ui

// A row whose label is shortened in the middle.
ItemRenderer {
    id: row

    property int horizontalAlignment: Text.AlignLeft

    contentItem: MiddleTruncatingLabel {
        text: row.text
        font: row.font
        color: row.enabled ? Theme.text : Theme.disabledText
        horizontalAlignment: row.horizontalAlignment
    }
}
