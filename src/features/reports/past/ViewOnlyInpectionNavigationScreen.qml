import QtQuick
import Vadezod.Reports
import Vadezod.Ui

ViewOnlyInpectionNavigationView {
    TabbedViewNavigator { objectName: "tabbedViewNavigator"; anchors.fill: parent }
}
