import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The strip above a field whose text was refused. It takes no room while it has no message.
Rectangle {
    id: strip

    property string message

    objectName: "validationError"
    visible: message !== ""
    implicitHeight: label.implicitHeight + 2 * Theme.spaceSmall
    radius: Theme.radiusSmall
    color: Theme.errorStrip
    Layout.fillWidth: true

    Icon {
        id: glyph
        x: Theme.spaceSmall
        height: strip.height
        text: IconText.alert
        size: Theme.iconSizeSmall
        color: Theme.danger
    }

    ErrorLabel {
        id: label
        anchors { left: glyph.right; right: parent.right; top: parent.top; margins: Theme.spaceSmall }
        text: strip.message
    }
}
