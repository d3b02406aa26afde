import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// Takes no room while it has no text.
Label {
    visible: text !== ""
    color: Theme.danger
    wrapMode: Text.Wrap
    font.pixelSize: Theme.fontSmall
    Layout.fillWidth: true
    Accessible.role: Accessible.AlertMessage
}
