import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Ratings
import Vadezod.Shell
import Vadezod.Ui

// When and where, above a card with whichever of the rating, the picture and the notes there are.
Item {
    id: row

    required property string dateLine
    required property string placeLine
    required property string abbreviation
    required property string colorHex
    required property var picture
    required property bool hasPicture
    required property string notes
    readonly property int padding: 10
    readonly property int contentHeight: 50
    readonly property real listWidth: ListView.view ? ListView.view.width : 0

    signal cameraButtonClicked
    signal notesButtonClicked

    objectName: "recentDetail"
    x: Math.round((listWidth - width) / 2)
    width: Math.min(listWidth, Theme.cardRowWidth)
    height: card.y + card.height + 6

    component Divider: Rectangle {
        implicitWidth: 1
        color: Theme.divider
        Layout.fillHeight: true
    }

    Column {
        id: header
        x: card.x + Theme.spaceTiny
        y: row.padding
        width: row.width - 2 * x
        spacing: 3

        Label { objectName: "dateLine"; width: parent.width; text: row.dateLine; font.pixelSize: 16; font.bold: true }

        Label {
            objectName: "placeLine"
            width: parent.width
            leftPadding: row.padding
            visible: text !== ""
            text: row.placeLine
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
        }
    }

    ShadowContainer {
        id: card
        x: Theme.spaceMedium
        y: header.y + header.height + Theme.spaceSmall
        width: row.width - 2 * x
        height: row.contentHeight + 2 * row.padding
        padding: row.padding

        RowLayout {
            spacing: row.padding

            RatingButton {
                id: chip
                objectName: "ratingChip"
                visible: row.abbreviation !== ""
                label: row.abbreviation
                colorHexString: row.colorHex
                selected: true
                selectable: false
                Layout.preferredWidth: row.contentHeight
                Layout.preferredHeight: row.contentHeight
            }

            Divider { visible: chip.visible && pictureButton.visible }

            T.AbstractButton {
                id: pictureButton
                objectName: "cameraButton"
                visible: row.hasPicture
                text: Texts.get("air.prompt.ViewPicture")
                Layout.preferredWidth: row.contentHeight
                Layout.preferredHeight: row.contentHeight
                onClicked: row.cameraButtonClicked()

                contentItem: StoredPicture {
                    bytes: row.picture
                    cropped: true
                    radius: Theme.radiusSmall
                    opacity: pictureButton.down ? 0.7 : 1
                }
            }

            Divider { visible: (chip.visible || pictureButton.visible) && row.notes !== "" }

            T.AbstractButton {
                id: notesButton
                objectName: "notesButton"
                visible: row.notes !== ""
                text: row.notes
                Layout.fillWidth: true
                Layout.preferredHeight: row.contentHeight
                onClicked: row.notesButtonClicked()

                contentItem: Label {
                    text: row.notes
                    color: notesButton.down ? Theme.primaryText : Theme.secondaryText
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    font.pixelSize: Theme.fontSmall
                    Accessible.ignored: true
                }
            }
        }
    }
}
