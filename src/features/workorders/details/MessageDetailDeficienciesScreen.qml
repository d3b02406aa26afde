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

            required property string area
            required property var labels
            required property var values

            x: list?.inCard ? card.x : 0
            width: list?.inCard ? card.width : list?.width ?? 0

            DeficiencyAreaItemRenderer {
                width: row.width
                visible: row.area !== ""
                text: row.area
            }

            DeficiencyItemRenderer {
                width: row.width
                visible: row.area === ""
                labels: row.labels
                values: row.values
            }

            Rectangle { width: row.width; height: 1; color: Theme.border }
        }
    }
}
