import QtQuick
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

AverageInspectionScoreReportPagedView {
    id: view

    actionBar: ActionBar {
        title: view.title
        navigation: BackButton { onClicked: view.goBack() }
        actions: HomeButton {}
    }

    ScorePages { anchors.fill: parent; view: view }
}
