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
        id: list

        // Tablets show the details in a card, as their other lists of facts.
        readonly property bool inCard: ScreenFacts.isTablet

        objectName: "detailsList"
        anchors.fill: parent
        anchors.topMargin: heading.height
        anchors.bottomMargin: hint.height
        topMargin: inCard ? card.margin : 0
        bottomMargin: inCard ? card.margin : 0
        model: screen.details
        delegate: DetailItemRenderer {
            view: screen
            x: list?.inCard ? card.x : 0
            width: list?.inCard ? card.width : list?.width ?? 0
            drawTop: false
            drawBottom: false
            // The delete button reaches over the card's rounded ends.
            deleteTopOverhang: list?.inCard && index === 0 ? Theme.radius : 0
            deleteBottomOverhang: list?.inCard && index === list.count - 1 ? Theme.radius : 0
        }

        ListCard { id: card; list: list; visible: list.inCard && list.count > 0 }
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
