import QtQuick
import Vadezod.Ui

// A card under a line with a glyph and a title, and a subtitle. Each of them may be left out. The title of a card that
// lacks what a form needs turns red.
ShadowContainer {
    id: container

    property string icon
    property string title
    property string subTitle
    property bool missing
    readonly property real lineHeight: Math.ceil(Math.max(icon === "" ? 0 : iconDisplay.implicitHeight,
                                                          title === "" ? 0 : titleDisplay.implicitHeight))

    headerHeight: lineHeight + (subTitle !== "" ? Math.ceil(subTitleDisplay.implicitHeight) + 4 : lineHeight > 0 ? 6 : 0)

    header: [
        Icon {
            id: iconDisplay
            x: 6
            height: container.lineHeight
            text: container.icon
            size: 20
            color: Theme.primary
        },
        Label {
            id: titleDisplay
            x: container.icon === "" ? 6 : 6 + iconDisplay.width + 4
            y: Math.round((container.lineHeight - height) / 2)
            width: container.width - x
            text: container.title
            color: container.missing ? Theme.danger : Theme.text
            wrapMode: Text.Wrap
            font.bold: true
            Accessible.role: Accessible.Heading
        },
        Label {
            id: subTitleDisplay
            x: titleDisplay.x
            y: container.lineHeight
            width: titleDisplay.width
            text: container.subTitle
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
        }
    ]
}
