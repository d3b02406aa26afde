pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Reports
import Vadezod.Ui

// Horizontal bars that scroll above a fixed value axis. A tap on a bar shows its tip.
Item {
    id: chart

    // Null at the very end, where the chart is in a delegate that outlives its view.
    required property ChartData chartData
    property real categoryWidth
    property real rowHeight: Theme.touchTarget
    readonly property real plotX: categoryWidth + Theme.spaceSmall
    readonly property real plotWidth: width - plotX - Theme.space
    readonly property int axisHeight: 26
    readonly property real goalFraction: chartData ? chartData.goalFraction : -1

    implicitHeight: (chartData ? chartData.bars.count : 0) * rowHeight + 2 * Theme.spaceTiny + axisHeight
    Layout.fillWidth: true
    Layout.fillHeight: true
    Accessible.role: Accessible.Chart

    Repeater {
        model: chart.chartData ? chart.chartData.ticks : null

        Rectangle {
            id: tick

            required property real fraction
            required property string label

            x: chart.plotX + Math.round(fraction * chart.plotWidth) - 1
            width: 1
            height: bars.height + Theme.spaceTiny
            color: fraction === 0 ? Theme.border : Theme.divider

            Label {
                objectName: "tickLabel"
                anchors { top: parent.bottom; topMargin: Theme.spaceTiny; horizontalCenter: parent.horizontalCenter }
                text: tick.label
                color: Theme.secondaryText
                font.pixelSize: Theme.fontTiny
            }
        }
    }

    Rectangle { x: chart.plotX; y: bars.height; width: chart.plotWidth; height: 1; color: Theme.border }

    // Behind the bars, so that it keeps out of their labels.
    Rectangle {
        objectName: "goalLine"
        x: chart.plotX + Math.round(chart.goalFraction * chart.plotWidth) - 1
        width: 2
        height: bars.height + Theme.spaceTiny
        visible: chart.goalFraction >= 0
        color: Theme.primary

        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 8
            height: width
            radius: width / 2
            color: parent.color
        }
    }

    ListView {
        id: bars
        objectName: "bars"
        width: chart.width
        height: chart.height - chart.axisHeight
        topMargin: Theme.spaceTiny
        bottomMargin: Theme.spaceTiny
        clip: true
        reuseItems: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        model: chart.chartData ? chart.chartData.bars : null
        onContentYChanged: dataTip.barIndex = -1
        onWidthChanged: dataTip.barIndex = -1

        T.ScrollIndicator.vertical: ScrollThumb { alwaysShown: true }

        delegate: T.AbstractButton {
            id: row

            required property int index
            required property real fraction
            required property string category
            required property string label
            required property string tip

            objectName: "barRow"
            width: bars.width
            height: chart.rowHeight
            Accessible.name: `${category} ${label}`
            onClicked: {
                dataTip.barIndex = dataTip.barIndex === index ? -1 : index
                dataTip.text = tip
                dataTip.target = Qt.rect(chart.plotX, y - bars.contentY, bar.length, height)
            }

            Label {
                objectName: "categoryLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: chart.categoryWidth
                text: row.category
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignRight
                font.pixelSize: Theme.fontSmall
                Accessible.ignored: true
            }

            BarChartItemRenderer {
                id: bar
                x: chart.plotX
                y: 5
                width: chart.plotWidth
                height: row.height - 2 * y
                overhang: Theme.space
                fraction: row.fraction
                text: row.label
                highlighted: dataTip.barIndex === row.index
            }
        }
    }

    DataTip {
        id: dataTip

        property int barIndex: -1

        visible: barIndex >= 0
        // Clear of the category labels on the left and of the tick labels below.
        area: Qt.rect(chart.plotX, 0, chart.width - chart.plotX, bars.height + Theme.spaceTiny)
        onClicked: barIndex = -1
    }

    Connections {
        target: chart.chartData
        function onChanged() { dataTip.barIndex = -1 }
    }
}
