import QtQuick
import Vadezod.Ui

TabbedViewNavigatorBase {
    id: navigator

    property real tabBarShare: tabBarVisible ? 1 : 0

    tabArea: area
    clip: tabBarShare < 1

    Behavior on tabBarShare {
        enabled: navigator.tabBarAnimated
        NumberAnimation { duration: Theme.durationShort; easing.type: Easing.OutCubic }
    }

    Item {
        id: area
        width: parent.width
        height: tabBar.y
    }

    TabBar {
        id: tabBar
        objectName: "tabBar"
        y: parent.height - Math.round(height * navigator.tabBarShare)
        width: parent.width
        visible: navigator.tabBarShare > 0 && navigator.tabs.count > 0
        tabs: navigator.tabs
        selectedIndex: navigator.selectedIndex
        onTapped: index => navigator.select(index)
    }
}
