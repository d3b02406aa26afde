import QtQuick
import Vadezod.Ratings
import Vadezod.Ui

// Shows a rating and, on a tap, offers the chips of its scale in a callout.
RatingButton {
    id: popOver

    property alias ratings: tile.ratings
    property alias selectedIndex: tile.selectedIndex

    // The position of the chosen rating, or -1 if the rating was taken back.
    signal change(int index)

    function closeDropDown() { dropDown.close() }

    implicitWidth: 50
    implicitHeight: 50
    stripVisible: false
    onClicked: dropDown.open(popOver)

    Callout {
        id: dropDown
        objectName: "ratingDropDown"
        bodyWidth: RatingLook.popOverWidth(tile.columns)
        bodyHeight: tile.implicitHeight + 2 * tile.anchors.margins

        RatingSystemDisplay {
            id: tile
            anchors.fill: parent
            anchors.margins: 10
            columns: RatingLook.popOverColumns(count, ScreenFacts.isTablet, ScreenFacts.windowSize.width)
            chipSize: 45
            rowSpacing: 15
            onChange: index => {
                dropDown.close()
                popOver.change(index)
            }
        }
    }
}
