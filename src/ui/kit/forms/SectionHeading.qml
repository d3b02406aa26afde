import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

Label {
    topPadding: Theme.spaceSmall
    color: Theme.primaryDark
    wrapMode: Text.Wrap
    font.pixelSize: Theme.fontSmall
    font.bold: true
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.6
    Layout.fillWidth: true
    Accessible.role: Accessible.Heading
}
