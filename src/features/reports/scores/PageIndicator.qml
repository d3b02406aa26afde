pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ui

// A dot for each page, filled for the one at `index`. A single page needs none.
Row {
    id: indicator

    property int numPages: 3
    property int gap: 3
    property int index
    property int diameter: 8

    objectName: "pageIndicator"
    visible: numPages !== 1
    spacing: gap
    Accessible.role: Accessible.Indicator
    Accessible.name: `${index + 1} / ${numPages}`

    Repeater {
        model: indicator.numPages

        Rectangle {
            required property int index
            readonly property bool current: index === indicator.index

            width: indicator.diameter
            height: width
            radius: width / 2
            color: current ? Qt.alpha(Theme.chartBar, 0.85) : "transparent"
            border.color: Theme.pageDotOutline
            border.width: current ? 0 : 1
        }
    }
}
