pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

MessageSublocationsView {
    id: view
    actionBar: ActionBar {
        title: Texts.get("air.prompt.Places")
        navigation: BackButton { onClicked: view.goBack() }
    }

    RowList {
        id: list

        // Tablets show the places in a card, as their other lists of facts.
        readonly property bool inCard: ScreenFacts.isTablet

        objectName: "detailList"
        anchors.fill: parent
        topMargin: inCard ? card.margin : 0
        bottomMargin: inCard ? card.margin : 0
        model: view.places
        delegate: IconItemRenderer {
            required property int index
            required text

            x: list?.inCard ? card.x : 0
            width: list?.inCard ? card.width : list?.width ?? 0
            drawBottom: !list?.inCard || index < list.count - 1
        }

        ListCard { id: card; list: list; visible: list.inCard && list.count > 0 }
    }
}
