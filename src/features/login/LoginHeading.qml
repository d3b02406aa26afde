import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

Label {
    wrapMode: Text.Wrap
    font.pixelSize: ScreenFacts.isTablet ? Theme.fontHeadline : Theme.fontTitle
    font.bold: true
    Layout.fillWidth: true
    Layout.bottomMargin: Theme.spaceTiny
    Accessible.role: Accessible.Heading
}
