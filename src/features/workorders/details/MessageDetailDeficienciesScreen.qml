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
        objectName: "deficiencyList"
        anchors.fill: parent
        model: view.rows

        delegate: Column {
            id: row

            required property string area
            required property var labels
            required property var values

            width: view.width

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
