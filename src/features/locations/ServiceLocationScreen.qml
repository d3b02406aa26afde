import QtQuick
import Vadezod.Locations
import Vadezod.Ui

ServiceLocationView {
    retained: true

    SplitViewNavigator { objectName: "svn"; anchors.fill: parent }
}
