pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vadezod.Shell
import Vadezod.Ui

// The photo library of a phone: thumbnails in a grid, the newest first, one tap to choose. It fills a phone's screen,
// and stands on a dimmed screen on a tablet.
PhotoLibraryBase {
    id: library

    objectName: "photoLibrary"
    panel: window
    opacity: progress

    Rectangle {
        anchors.fill: parent
        visible: ScreenFacts.isTablet
        color: Theme.scrim
    }

    Rectangle {
        id: window

        objectName: "photoLibraryWindow"
        anchors.centerIn: parent
        width: ScreenFacts.isTablet ? Math.min(640, Math.floor(0.9 * library.width)) : library.width
        height: ScreenFacts.isTablet ? Math.min(720, Math.floor(0.85 * library.height)) : library.height
        radius: ScreenFacts.isTablet ? Theme.radiusLarge : 0
        scale: ScreenFacts.isTablet ? 0.94 + 0.06 * library.progress : 1
        color: Theme.surface
        Accessible.role: Accessible.Dialog
        Accessible.name: Texts.get("air.prompt.SelectPhoto")

        Shadow { visible: ScreenFacts.isTablet }

        ActionBar {
            id: phoneBar
            width: parent.width
            visible: !ScreenFacts.isTablet
            title: Texts.get("air.prompt.SelectPhoto")
            navigation: ActionButton {
                objectName: "cancelButton"
                text: Texts.get("flex.prompt.Cancel")
                onClicked: library.close()
            }
        }

        Item {
            id: tabletHeading
            width: parent.width
            height: Theme.actionBarHeight
            visible: ScreenFacts.isTablet

            Label {
                x: Theme.space
                anchors.verticalCenter: parent.verticalCenter
                width: cancelButton.x - x - Theme.spaceSmall
                text: Texts.get("air.prompt.SelectPhoto")
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            TransparentButton {
                id: cancelButton
                objectName: "cancelButton"
                x: parent.width - width - Theme.spaceTiny
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.get("flex.prompt.Cancel")
                onClicked: library.close()
            }

            DividerLine { anchors.bottom: parent.bottom }
        }

        GridView {
            id: grid

            readonly property int columns: Math.max(3, Math.floor(width / 128))

            objectName: "photoGrid"
            anchors.fill: parent
            anchors.topMargin: ScreenFacts.isTablet ? tabletHeading.height : phoneBar.height
            anchors.margins: ScreenFacts.isTablet ? Theme.spaceSmall : 0
            topMargin: 2
            bottomMargin: 2
            cellWidth: Math.floor(width / columns)
            cellHeight: cellWidth
            clip: true
            reuseItems: true
            pixelAligned: true
            boundsBehavior: Flickable.StopAtBounds
            model: library.photos
            Accessible.role: Accessible.List
            Accessible.name: Texts.get("air.camera.Pictures")

            T.ScrollIndicator.vertical: ScrollThumb {}

            delegate: T.Button {
                id: photo

                required property url file
                required property string name
                required property int index

                width: grid.cellWidth
                height: grid.cellHeight
                // Like an icon button's, the name is not shown but is what a screen reader says.
                readonly property bool labelVisible: false

                text: name
                Accessible.name: name
                onClicked: library.choose(index)

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    color: Theme.background

                    StoredPicture {
                        anchors.fill: parent
                        file: photo.file
                        cropped: true
                    }

                    Rectangle {
                        anchors.fill: parent
                        visible: photo.down
                        color: Theme.scrim
                        opacity: 0.4
                    }
                }
            }
        }

        EmptyState {
            objectName: "noPhotos"
            anchors.centerIn: grid
            visible: grid.count === 0
            glyph: IconText.camera
            title: Texts.get("air.camera.NoPhotos")
            hint: Texts.get("air.camera.NoPhotosHint", [library.folder])
        }
    }
}
