import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// One choice of the filter, with a button that takes it back.
Item {
    id: crumb

    property string label
    property string glyph

    signal deleteClicked

    objectName: "breadcrumb"
    width: deleteButton.x + deleteButton.width
    height: Theme.touchTarget

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 32
        radius: height / 2
        color: Theme.primaryTint
    }

    Icon { id: icon; x: 10; height: parent.height; text: crumb.glyph; size: 16; color: Theme.primaryText }

    Label {
        id: caption
        x: icon.x + icon.width + Theme.spaceTiny
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), 200)
        text: crumb.label
        color: Theme.primaryDark
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }

    T.AbstractButton {
        id: deleteButton
        objectName: "breadcrumbDelete"
        x: caption.x + caption.width - Theme.spaceMedium
        width: Theme.touchTarget
        height: Theme.touchTarget
        leftPadding: Theme.spaceMedium
        text: Texts.get("air.services.RemoveFilter", [crumb.label])
        onClicked: crumb.deleteClicked()
        Accessible.role: Accessible.Button

        contentItem: Icon {
            text: IconText.closeCircle
            size: Theme.iconSizeSmall
            color: deleteButton.down ? Theme.primaryDark : Theme.primaryText
        }
    }
}
