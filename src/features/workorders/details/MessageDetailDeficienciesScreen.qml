pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

MessageDetailDeficienciesView {
    id: view
    actionBar: ActionBar {
        title: Texts.get("pt.deficiencies.header")
        navigation: BackButton { onClicked: view.goBack() }
    }

    RowList {
        id: list

        // Tablets show the deficiencies in a card, as their other lists of facts.
        readonly property bool inCard: ScreenFacts.isTablet

        objectName: "deficiencyList"
        anchors.fill: parent
        topMargin: inCard ? card.margin : 0
        bottomMargin: inCard ? card.margin : 0
        model: view.rows

        ListCard { id: card; list: list; visible: list.inCard && list.count > 0 }

        delegate: Column {
            id: row

            required property int index
            required property string area
            required property var labels
            required property var values

            x: list?.inCard ? card.x : 0
            width: list?.inCard ? card.width : list?.width ?? 0

            DeficiencyAreaItemRenderer {
                width: row.width
                visible: row.area !== ""
                topBleed: list?.inCard && row.index === 0 ? card.radius : 0
                text: row.area
            }

            DeficiencyItemRenderer {
                width: row.width
                visible: row.area === ""
                labels: row.labels
                values: row.values
            }

            // The card's own edge ends the last.
            Rectangle {
                width: row.width
                height: 1
                visible: !list?.inCard || row.index < list.count - 1
                color: Theme.border
            }
        }
    }
}
