import QtQuick
import Vadezod.Ui

// The title of an area, above its deficiencies.
Rectangle {
    property alias text: title.text

    height: title.height
    color: Theme.primaryTint

    Label {
        id: title
        width: parent.width
        padding: 10
        color: Theme.primaryDark
        wrapMode: Text.Wrap
        font.bold: true
        Accessible.role: Accessible.Heading
    }
}
