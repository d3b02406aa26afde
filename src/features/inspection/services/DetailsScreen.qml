pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Inspection
import Vadezod.Ui

DetailsView {
    id: screen

    retained: true
    tabBarVisible: false

    actionBar: ActionBar {
        title: Texts.get("air.services.Details")
        navigation: BackButton { onClicked: screen.goBack() }
    }

    ItemHeading { id: heading; text: screen.itemName }

    SwipeToDeleteList {
        objectName: "detailsList"
        anchors.fill: parent
        anchors.topMargin: heading.height
        anchors.bottomMargin: hint.height
        model: screen.details
        delegate: DetailItemRenderer { view: screen }
    }

    Label {
        id: hint
        anchors.bottom: parent.bottom
        width: parent.width
        padding: Theme.spaceMedium
        text: Texts.get("air.services.DetailsHint")
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontSmall
    }
}
