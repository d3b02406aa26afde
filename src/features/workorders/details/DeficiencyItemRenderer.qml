pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ui

// One deficiency, as a table of labels and values.
Rectangle {
    id: table

    property var labels: []
    property var values: []
    readonly property int margin: 10
    readonly property int labelWidth: Math.round(0.4 * width)

    height: fields.height
    color: Theme.surface

    Rectangle {
        x: table.labelWidth
        width: 1
        height: table.height
        color: Theme.divider
    }

    Column {
        id: fields
        topPadding: table.margin
        bottomPadding: table.margin
        spacing: table.margin

        Repeater {
            model: table.labels

            Row {
                id: field

                required property int index
                required property string modelData

                Label {
                    width: table.labelWidth
                    leftPadding: table.margin
                    rightPadding: table.margin
                    text: field.modelData
                    color: Theme.secondaryText
                    wrapMode: Text.Wrap
                }

                Label {
                    width: table.width - table.labelWidth
                    leftPadding: table.margin
                    rightPadding: table.margin
                    text: table.values[field.index] ?? ""
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
