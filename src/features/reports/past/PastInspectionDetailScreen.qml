import QtQuick
import Vadezod.Reports
import Vadezod.Ui

PastInspectionDetailView {
    id: detail

    retained: true

    actionBar: ActionBar {
        title: detail.itemName
        navigation: BackButton { onClicked: detail.goBack() }
    }

    FormScroller {
        anchors.fill: parent
        maximumContentWidth: Theme.cardWidth

        ShadowContainer {
            padding: Theme.spaceTiny

            FactList { objectName: "properties"; view: detail; model: detail.properties }
        }
    }
}
