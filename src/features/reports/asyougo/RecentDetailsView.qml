pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Reports
import Vadezod.Ui

Item {
    id: page

    required property AsYouGoReportView report

    RowList {
        id: detailList
        objectName: "detailList"
        anchors.fill: parent
        bottomMargin: Theme.spaceSmall
        model: page.report.details

        delegate: RecentDetailItemRenderer {
            required property int index

            onCameraButtonClicked: page.report.cameraButtonClicked(index)
            onNotesButtonClicked: page.report.notesButtonClicked(index)
        }
    }

    EmptyState {
        objectName: "noDetails"
        anchors.centerIn: parent
        visible: detailList.count === 0 && !page.report.awaitsDetails
        glyph: IconText.details
        title: Texts.get(page.report.receivedRecentDetails ? "air.prompt.NoRecentDetails" : "air.prompt.ReportUnavailable")
        hint: Texts.get(page.report.receivedRecentDetails ? "air.prompt.TryMoreMonths" : "air.prompt.ReportNeedsConnection")
    }
}
