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

    StoredCopyNotice { id: notice; width: parent.width; visible: view.isStoredCopy }

    ScorePages {
        y: notice.visible ? notice.height : 0
        width: parent.width
        height: parent.height - y
        view: view
    }
}
