import QtQuick
import QtQuick.Layouts
import Vadezod.Reports
import Vadezod.Ui

// A card with the ReportFacts that it declares, above a card with a chart that is no taller than its bars.
Item {
    id: page

    default property alias facts: factGrid.data
    property alias chartData: chart.chartData
    property alias categoryWidth: chart.categoryWidth
    property alias rowHeight: chart.rowHeight
    readonly property int padding: ScreenFacts.isTablet ? 10 : 5
    readonly property real margin: padding + Theme.spaceSmall

    ShadowContainer {
        id: factCard
        x: Math.round((page.width - width) / 2)
        y: page.margin
        width: Math.min(page.width - 2 * page.margin, 900)
        padding: Theme.spaceMedium

        GridLayout {
            id: factGrid
            columns: ScreenFacts.isTablet ? 2 : 1
            rowSpacing: ScreenFacts.isTablet ? Theme.spaceSmall : Theme.spaceTiny
        }
    }

    ShadowContainer {
        x: factCard.x
        y: factCard.y + factCard.height + page.margin
        width: factCard.width
        height: Math.min(implicitHeight, page.height - y - page.margin)
        padding: page.padding
        paddingTop: Theme.spaceMedium

        BarChart { id: chart }
    }
}
