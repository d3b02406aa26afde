import QtQuick
import Vadezod.Reports
import Vadezod.Ui

ChartPage {
    id: report

    required property ScorePage page

    chartData: page ? page.chart : null
    categoryWidth: 80
    rowHeight: 40

    ReportFact { glyph: IconText.flag; text: report.page ? report.page.goalLine : ""; visible: text !== "" }
    ReportFact { glyph: IconText.inspections; text: report.page ? report.page.inspectionsLine : "" }
    ReportFact { glyph: IconText.locationOutline; text: report.page ? report.page.sublocationLine : "" }
    ReportFact { glyph: IconText.pieOutline; text: report.page ? report.page.sectionLine : "" }
}
