import QtQuick
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

ViewOnlyImageView {
    id: view

    tabBarVisible: false

    actionBar: ActionBar {
        title: Texts.get("prompt.Picture")
        navigation: BackButton { onClicked: view.goBack() }
    }

    Darkroom {
        ReportPicture {
            objectName: "fullPicture"
            anchors.fill: parent
            path: view.path
            bytes: view.path === "" ? view.bytes : download.bytes
        }
    }
}
