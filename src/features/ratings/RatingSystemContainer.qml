import QtQuick
import QtQuick.Layouts
import Vadezod.Ratings
import Vadezod.Ui

// The chips of a scale on a card, under the scale's name as `title`.
TitledContainer {
    id: container

    property var ratings: []
    property int selectedIndex: -1

    signal change(int index)

    icon: IconText.favorite
    padding: Theme.spaceMedium

    RatingSystemDisplay {
        ratings: container.ratings
        selectedIndex: container.selectedIndex
        onChange: index => container.change(index)
        Layout.fillWidth: true
    }
}
