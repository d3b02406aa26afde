import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A field of the General tab, which shows only if it has a value. When it is `tappable` it carries a disclosure mark.
ItemRenderer {
    id: row

    property string glyph
    property string caption
    property color textColor: Theme.text
    property bool tappable

    visible: text !== ""
    enabled: tappable
    leftPadding: Theme.space
    verticalPadding: Theme.spaceSmall
    Layout.fillWidth: true
    Accessible.name: caption
    Accessible.description: text

    contentItem: RowLayout {
        spacing: Theme.spaceMedium

        Icon { text: row.glyph; color: row.tappable ? Theme.primary : Theme.secondaryText }

        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: row.caption
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }

            Label {
                width: parent.width
                text: row.text
                color: row.textColor
                wrapMode: Text.Wrap
            }
        }

        Icon { visible: row.tappable; text: IconText.disclosure }
    }

    background: Rectangle {
        visible: row.down || row.visualFocus
        color: Theme.pressed
    }
}
