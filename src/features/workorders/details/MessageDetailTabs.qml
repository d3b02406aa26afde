pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// The work-order page's tabs, with their bar across the top.
TabbedViewNavigatorBase {
    id: navigator

    // Where the first label begins.
    property real inset: Theme.space

    tabArea: area

    Item {
        id: area
        y: bar.visible ? bar.height : 0
        width: parent.width
        height: parent.height - y
    }

    Rectangle {
        id: bar
        objectName: "tabBar"
        width: parent.width
        height: 38
        visible: navigator.tabBarVisible
        color: Theme.surface

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.hairline
            color: Theme.tabRule
        }

        Row {
            x: navigator.inset - Theme.spaceMedium

            Repeater {
                model: navigator.tabs

                T.AbstractButton {
                    id: tab

                    required property int index
                    required property string name
                    required property string label
                    readonly property bool selected: index === navigator.selectedIndex

                    objectName: name
                    width: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
                    height: bar.height
                    horizontalPadding: Theme.spaceMedium
                    text: label
                    Accessible.role: Accessible.PageTab
                    Accessible.selected: selected
                    onClicked: navigator.select(index)

                    contentItem: Label {
                        text: tab.label
                        color: tab.selected ? Theme.primaryText : Theme.secondaryText
                        opacity: tab.down ? 0.6 : 1
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        Accessible.ignored: true
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 3
                        visible: tab.selected
                        color: Theme.primary
                    }
                }
            }
        }
    }
}
