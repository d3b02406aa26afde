import QtQuick
import Vadezod.Ui

MidTruncatingItemRenderer {
    id: row

    objectName: "locationRow"
    leftPadding: Theme.space
    rightPadding: width - disclosure.x + 10

    Icon {
        id: disclosure
        x: row.width - width - Theme.spaceSmall
        height: row.height
        text: IconText.disclosure
        color: Theme.disabledText
    }
}
