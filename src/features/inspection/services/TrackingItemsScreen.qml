import QtQuick
import Vadezod.Inspection
import Vadezod.Ui

TrackingItemsView {
    id: screen

    retained: true
    actionBar: RatedItemsBar { view: screen; title: Texts.get("air.inspection.TrackingItems") }

    ItemHeading { id: heading; text: screen.serviceName }

    RatedItemList {
        anchors.fill: parent
        anchors.topMargin: heading.height
        bottomMargin: Theme.spaceSmall
        view: screen
    }
}
