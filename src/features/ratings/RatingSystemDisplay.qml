pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ratings
import Vadezod.Ui

// The chips of one scale in columns that spread over its width. Its owner binds `selectedIndex`.
Item {
    id: tile

    // From RatingScale::chips().
    property var ratings: []
    property int selectedIndex: -1
    readonly property int count: ratings.length
    property int columns: ScreenFacts.isTablet ? 6 : RatingLook.columns(count, false)
    property int chipSize: 50
    property int rowSpacing: 12

    // The position of the tapped chip, or -1 if that was the selected one.
    signal change(int index)

    implicitHeight: Math.max(0, Math.ceil(count / columns) * (chipSize + rowSpacing) - rowSpacing)

    Repeater {
        model: tile.count

        RatingButton {
            required property int index
            readonly property var rating: tile.ratings[index] ?? {}

            objectName: "ratingButton"
            x: Math.round(index % tile.columns * (tile.width - width) / Math.max(1, tile.columns - 1))
            y: Math.floor(index / tile.columns) * (height + tile.rowSpacing)
            width: tile.chipSize
            height: tile.chipSize
            label: rating.label ?? ""
            colorHexString: rating.colorHexString ?? ""
            selected: index === tile.selectedIndex
            onClicked: tile.change(selected ? -1 : index)
            Accessible.description: rating.name ?? ""
        }
    }
}
