import QtQuick
import Vadezod.Ui

// The row of read-only forms: a name beside its value, or above it when the value is long. Neither breaks a word
// that a slightly smaller size or the next line has room for.
Item {
    id: row

    property string name
    property string value
    property bool pressed
    property alias nameLabel: nameLabel
    property alias valueLabel: valueLabel
    // Where the value column starts, for rows that put something of their own there.
    readonly property real valueX: Math.round(0.4 * width) + padding
    readonly property bool stacked: value.length > 45
    readonly property int padding: 10

    width: ListView.view ? ListView.view.width : parent ? parent.width : 0
    implicitHeight: Math.ceil(Math.max(nameLabel.y + nameLabel.height, valueLabel.y + valueLabel.height)) + padding

    RowBackground {
        anchors.fill: parent
        row: row
        pressed: row.pressed
        drawTop: false
        drawBottom: false
    }

    WrappedLabel {
        id: nameLabel
        objectName: "nameLabel"
        x: row.padding
        y: row.padding
        width: (row.stacked ? row.width : 0.4 * row.width) - 2 * row.padding
        text: row.name
        color: Theme.secondaryText
    }

    WrappedLabel {
        id: valueLabel
        objectName: "valueLabel"
        x: row.stacked ? row.padding : row.valueX
        y: row.stacked ? nameLabel.y + nameLabel.height + 5 : row.padding
        width: row.width - x - row.padding
        text: row.value
    }
}
