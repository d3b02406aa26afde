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

    StoredCopyNotice { id: notice; width: parent.width; visible: view.isStoredCopy }

    ChartPage {
        y: notice.visible ? notice.height : 0
        width: parent.width
        height: parent.height - y
        chartData: view.chartData
        categoryWidth: 36
        rowHeight: ScreenFacts.isTablet ? Theme.touchTarget : 42

        ReportFact { glyph: IconText.locationOutline; text: view.sublocationLine }
        ReportFact { glyph: IconText.pieOutline; text: view.sectionLine }
    }
}
