import QtQuick
import Vadezod.Ui

View {
    id: sheet

    readonly property QtObject glyphs: IconText

    Flow {
        anchors.fill: parent
        topPadding: Theme.spaceSmall

        Repeater {
            model: Object.keys(sheet.glyphs).filter(name => typeof IconText[name] === "string" && name !== "objectName")

            Column {
                required property string modelData

                width: ScreenFacts.isTablet ? 128 : 60
                height: ScreenFacts.isTablet ? 72 : 48

                Icon { width: parent.width; text: IconText[parent.modelData]; color: Theme.primaryText }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.modelData
                    font.pixelSize: Theme.fontTiny
                }
            }
        }
    }
}
