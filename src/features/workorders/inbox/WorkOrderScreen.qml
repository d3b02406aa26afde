import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

WorkOrderView {
    retained: true

    SplitViewNavigator {
        objectName: "svn"
        anchors.fill: parent
    }
}
