import QtQuick
import QtQuick.Templates as T
import Vadezod.Inspection
import Vadezod.Ratings
import Vadezod.Ui

// A service or a tracking item: its name above a card with the chips of its scale and a strip of actions.
MouseArea {
    id: row

    required property RatedItemsView view
    required property int index
    required property string name
    required property string description
    required property var ratings
    required property bool offersPictures
    required property int ratingIndex
    required property bool hasNotes
    required property bool hasPicture
    required property bool hasDetails
    required property bool hasTrackingItems
    required property bool hasTrackingEntries
    required property string detailsLabel

    objectName: "serviceRow"
    implicitHeight: card.y + card.height + Theme.spaceSmall
    onClicked: view.select(index)

    T.AbstractButton {
        id: heading
        objectName: "titleButton"
        x: card.x
        y: 6
        width: card.width - reportButton.width
        height: Theme.touchTarget
        leftPadding: 6
        text: row.name
        onClicked: row.view.showInformation(row.index)

        contentItem: Item {
            opacity: heading.down ? 0.6 : 1

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width

                Label { width: parent.width; text: row.name; font.bold: true; Accessible.ignored: true }

                Label {
                    width: parent.width
                    visible: text !== ""
                    text: row.description
                    maximumLineCount: 1
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }

    ServiceAction {
        id: reportButton
        objectName: "graphButton"
        x: heading.x + heading.width
        y: heading.y
        width: Theme.touchTarget
        height: Theme.touchTarget
        glyph: IconText.summary
        color: Theme.primary
        divided: false
        text: Texts.get("air.services.Report")
        onClicked: row.view.openReport(row.index)
    }

    Rectangle {
        id: card
        x: Math.round((row.width - width) / 2)
        y: heading.y + heading.height
        width: Math.min(row.width - 2 * Theme.spaceMedium, Theme.cardWidth)
        height: strip.y + strip.height
        radius: Theme.radius
        color: Theme.surface

        Shadow {}

        RatingSystemDisplay {
            id: grid
            x: 20
            y: 20
            width: card.width - 2 * x
            ratings: row.ratings
            selectedIndex: row.ratingIndex
            columns: RatingLook.columns(count, ScreenFacts.isTablet)
            chipSize: 45
            rowSpacing: 14
            onChange: position => row.view.rate(row.index, position)
        }

        Rectangle { x: 14; y: strip.y; width: card.width - 2 * x; height: 1; color: Theme.stripRule }

        Row {
            id: strip

            readonly property int slots: 2 + (row.offersPictures ? 1 : 0) + (row.hasTrackingItems ? 1 : 0)
            readonly property int slotWidth: Math.floor(width / slots) - 6

            y: grid.y + grid.height + 20
            width: card.width

            ServiceAction {
                objectName: "notesButton"
                width: strip.slotWidth
                glyph: IconText.note
                marked: row.hasNotes
                divided: false
                text: Texts.get("prompt.Notes")
                onClicked: row.view.openNotes(row.index)
            }

            ServiceAction {
                id: cameraButton
                objectName: "cameraButton"
                width: strip.slotWidth
                visible: row.offersPictures
                glyph: IconText.camera
                marked: row.hasPicture
                text: Texts.get("air.camera.Photo")
                onClicked: row.view.openPicture(row.index, cameraButton)
            }

            ServiceAction {
                objectName: "trackingItemsButton"
                width: strip.slotWidth
                visible: row.hasTrackingItems
                glyph: IconText.details
                marked: row.hasTrackingEntries
                text: Texts.get("air.inspection.TrackingItems")
                onClicked: row.view.openTrackingItems(row.index)
            }

            ServiceAction {
                objectName: "detailsButton"
                width: strip.width - (strip.slots - 1) * strip.slotWidth
                marked: row.hasDetails
                text: row.detailsLabel
                onClicked: row.view.openDetails(row.index)
            }
        }
    }
}
