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
        objectName: "detailList"
        anchors.fill: parent
        model: view.places
        delegate: IconItemRenderer { required text }
    }
}
