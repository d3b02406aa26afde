import QtQuick
import Vadezod.Shell
import Vadezod.Ui

CameraImageView {
    id: view

    tabBarVisible: false
    showsPicture: picture.hasPicture

    actionBar: ActionBar {
        title: Texts.get("air.camera.Photo")
        navigation: BackButton { onClicked: view.goBack() }
        actions: ActionButton {
            id: menuButton
            objectName: "menuButton"
            glyph: IconText.menu
            text: Texts.get("air.camera.ChangePhoto")
            onClicked: view.openMenu(menuButton)
        }
    }

    Darkroom {
        StoredPicture {
            id: picture
            objectName: "picture"
            anchors.fill: parent
            path: view.url
            Accessible.role: Accessible.Graphic
            Accessible.name: Texts.get("air.camera.Photo")
        }

        DarkroomNotice {
            objectName: "missingPicture"
            anchors.centerIn: parent
            visible: !picture.hasPicture && view.active
            title: Texts.get("air.camera.PhotoMissing")
            hint: Texts.get("air.camera.PhotoMissingHint")
        }
    }
}
