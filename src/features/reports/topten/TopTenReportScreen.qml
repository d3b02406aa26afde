import QtQuick
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

TopTenReportView {
    id: view

    actionBar: ActionBar {
        title: Texts.get("air.prompt.TopTenDeficiencies")
        navigation: BackButton { onClicked: view.goBack() }
        actions: HomeButton {}
    }

    ChartPage {
        anchors.fill: parent
        chartData: view.chartData
        categoryWidth: 36
        rowHeight: ScreenFacts.isTablet ? Theme.touchTarget : 42

        ReportFact { glyph: IconText.locationOutline; text: view.sublocationLine }
        ReportFact { glyph: IconText.pieOutline; text: view.sectionLine }
    }
}
