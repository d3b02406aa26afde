import QtQuick
import QtQuick.Layouts
import Vadezod.Ratings
import Vadezod.Ui

// The chips of a scale on a card, under the scale's name as `title`.
TitledContainer {
    id: container

    property alias ratings: tile.ratings
    property alias selectedIndex: tile.selectedIndex

    signal change(int index)

    icon: IconText.favorite
    padding: Theme.spaceMedium

    RatingSystemDisplay {
        id: tile
        onChange: index => container.change(index)
        Layout.fillWidth: true
    }
}
