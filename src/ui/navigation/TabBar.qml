pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// A row of equally wide tabs, each a glyph above a label.
Rectangle {
    id: bar

    // Rows with the roles name, label and glyph.
    property alias tabs: repeater.model
    property int selectedIndex
    readonly property int bottomInset: ScreenFacts.hasScreenNotch ? 20 : 0

    signal tapped(int index)

    implicitHeight: 56 + bottomInset
    color: Theme.tabBar

    Row {
        Repeater {
            id: repeater

            T.AbstractButton {
                id: tab

                required property int index
                required property string name
                required property string label
                required property string glyph
                readonly property bool selected: index === bar.selectedIndex
                readonly property color color: selected ? Theme.primaryText : Theme.secondaryText

                objectName: name
                width: bar.width / Math.max(1, repeater.count)
                height: bar.height
                text: label
                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                onClicked: bar.tapped(index)

                Column {
                    x: 2
                    y: Math.round((tab.height - bar.bottomInset - height) / 2)
                    width: tab.width - 4
                    spacing: 2
                    opacity: tab.down ? 0.6 : 1

                    Icon {
                        width: parent.width
                        visible: tab.glyph !== ""
                        text: tab.glyph
                        color: tab.color
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tab.label
                        color: tab.color
                        font.pixelSize: tab.glyph !== "" ? Theme.fontTiny : Theme.fontSmall
                        font.bold: tab.selected
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                    }
                }

                Rectangle {
                    x: tab.width - 1
                    y: 15
                    width: 1
                    height: tab.height - 30 - bar.bottomInset
                    visible: tab.index < repeater.count - 1
                    color: Theme.tabSeparator
                }
            }
        }
    }

    Rectangle {
        width: parent.width
        height: 0.5
        antialiasing: true
        color: Theme.tabBarRule
    }
}
