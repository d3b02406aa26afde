import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Inspection
import Vadezod.Ratings
import Vadezod.Shell
import Vadezod.Ui

// A committed entry: its place above its rating, picture and notes.
SwipeToDeleteItemRenderer {
    id: row

    required property DetailsView view
    required property int index
    required property string place
    required property string notes
    required property string imageURL
    required property bool offersPictures
    required property var ratings
    required property bool hasRating
    required property int ratingIndex
    required property string ratingLabel
    required property string ratingColor

    component Divider: Rectangle {
        implicitWidth: Theme.hairline
        implicitHeight: 44
        color: Theme.insetRule
    }

    objectName: "detailRow"
    implicitHeight: line.y + line.height + 10
    showsPress: false
    onDeleteClicked: view.deleteDetail(index)
    onIsDraggingChanged: ratingButton.closeDropDown()
    onListAtRestChanged: ratingButton.closeDropDown()
    Accessible.name: place

    Label {
        id: placeLabel
        objectName: "placeLabel"
        x: 10
        y: 10
        width: row.width - 2 * x
        visible: text !== ""
        text: row.place
        color: Theme.secondaryText
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }

    RowLayout {
        id: line
        x: 10
        y: row.place === "" ? 10 : placeLabel.y + Math.ceil(placeLabel.height) + 5
        width: row.width - 2 * x
        height: 50
        spacing: 10

        RatingPopOver {
            id: ratingButton
            objectName: "ratingPopOver"
            selected: row.hasRating
            label: row.hasRating ? row.ratingLabel : Texts.get("air.prompt.Rate")
            colorHexString: row.ratingColor
            ratings: row.ratings
            selectedIndex: row.ratingIndex
            onChange: position => row.view.rate(row.index, position)
        }

        Divider {}

        T.AbstractButton {
            id: cameraButton
            objectName: "cameraButton"
            implicitWidth: 50
            implicitHeight: 50
            visible: row.offersPictures
            text: Texts.get("air.camera.Photo")
            onClicked: row.view.openPicture(row.index, cameraButton)
            Accessible.role: Accessible.Button

            contentItem: Icon { visible: !picture.hasPicture; text: IconText.camera; size: 28; color: Theme.disabledText }
            background: StoredPicture { id: picture; path: row.imageURL; cropped: true; radius: 6 }
        }

        Divider { visible: row.offersPictures }

        T.AbstractButton {
            id: notesButton
            objectName: "notesButton"
            text: row.notes || Texts.get("air.prompt.NoNotes")
            onClicked: row.view.openNotes(row.index)
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.role: Accessible.Button

            contentItem: Label {
                text: notesButton.text
                color: row.notes === "" ? Theme.secondaryText : Theme.text
                wrapMode: Text.Wrap
                maximumLineCount: 3
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontSmall
                font.italic: row.notes === ""
                Accessible.ignored: true
            }
        }
    }
}
