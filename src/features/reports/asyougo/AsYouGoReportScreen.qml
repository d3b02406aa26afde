pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Reports
import Vadezod.Ui

AsYouGoReportView {
    id: view

    retained: true
    tabBarVisible: false

    actionBar: ActionBar {
        title: view.title
        navigation: BackButton { onClicked: view.goBack() }
        actions: ActionButton {
            id: settingsButton
            objectName: "settingsButton"
            glyph: IconText.gear
            text: Texts.get("air.prompt.ReportSettings")
            washed: down || visualFocus || settingsDrawer.isOpen
            onClicked: settingsDrawer.open(settingsButton)
        }
    }

    Rectangle {
        id: subject
        width: parent.width
        height: serviceName.implicitHeight
        color: Theme.primaryTint

        Label {
            id: serviceName
            objectName: "serviceName"
            width: parent.width
            padding: Theme.spaceMedium
            text: view.serviceName
            color: Theme.primaryDark
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.bold: true
        }
    }

    ScorePages {
        anchors.fill: parent
        anchors.topMargin: subject.height
        view: view
        ownPage: recentDetails
    }

    Component {
        id: recentDetails

        RecentDetailsView { anchors.fill: parent; report: view }
    }

    AsYouGoReportSettingsDrawer {
        id: settingsDrawer
        form: view.settings
        onClosed: view.drawerClosedHandler()
    }

    OkDialog { objectName: "errorDialog" }
}
