pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The buttons of a menu. The chosen one closes the menu with its index.
FormScroller {
    id: list

    required property PopUp menu
    property var buttons: []
    property real radius

    padding: 0
    spacing: 0
    interactive: contentHeight > height

    Repeater {
        id: repeater
        model: list.buttons

        Button {
            id: button

            required property int index
            required property var modelData

            text: modelData.label
            variant: Button.Plain
            color: modelData.warns ? Theme.danger : Theme.primaryText
            verticalPadding: Theme.space
            topLeftRadius: index === 0 ? list.radius : 0
            topRightRadius: topLeftRadius
            bottomLeftRadius: index === repeater.count - 1 ? list.radius : 0
            bottomRightRadius: bottomLeftRadius
            font.bold: false
            Layout.fillWidth: true
            onClicked: {
                if (modelData.acts)
                    list.menu.close(true, index)
            }

            Rectangle { width: button.width; height: 1; visible: button.index > 0; color: Theme.menuSeparator }
        }
    }
}
