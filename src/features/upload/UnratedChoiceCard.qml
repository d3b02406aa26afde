import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Ui

T.AbstractButton {
    id: card

    property string explanation

    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.space
    Layout.fillWidth: true
    Accessible.role: Accessible.Button
    Accessible.description: explanation

    background: Rectangle {
        radius: Theme.radius
        color: card.down ? Theme.primaryTint : Theme.surface
        border.color: Theme.border
    }

    contentItem: RowLayout {
        spacing: Theme.spaceSmall

        ColumnLayout {
            spacing: Theme.spaceTiny

            Label {
                text: card.text
                color: Theme.primaryText
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            Label {
                text: card.explanation
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        Icon { text: IconText.disclosure; color: Theme.secondaryText }
    }
}
