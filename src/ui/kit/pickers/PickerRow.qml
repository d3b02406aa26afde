import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Ui

// The tappable row of a picker or a filter: a glyph, a title with the current value under it, and a trailing mark.
T.AbstractButton {
    id: row

    property string glyph
    property string title
    property string subtitle
    property string mark
    property real markRotation
    // Text.Wrap gives the subtitle two lines and an ellipsis beyond; without, it is one line cut in the middle.
    property int wrapMode: Text.NoWrap

    implicitWidth: 240
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    verticalPadding: Theme.spaceTiny
    leftPadding: Theme.space
    rightPadding: Theme.spaceMedium
    focusPolicy: Qt.TabFocus
    Layout.fillWidth: true
    Accessible.name: title
    Accessible.description: subtitle

    contentItem: RowLayout {
        spacing: Theme.spaceMedium
        opacity: row.enabled ? 1 : Theme.disabledOpacity

        Icon {
            visible: row.glyph !== ""
            text: row.glyph
            color: Theme.primary
        }

        Column {
            Layout.fillWidth: true

            MiddleTruncatingLabel {
                objectName: "titleLabel"
                width: parent.width
                text: row.title
                color: row.subtitle === "" ? Theme.text : Theme.secondaryText
                font.pixelSize: row.subtitle === "" ? Theme.fontBody : Theme.fontSmall
            }

            MiddleTruncatingLabel {
                objectName: "subtitle"
                width: parent.width
                visible: row.subtitle !== "" && row.wrapMode === Text.NoWrap
                text: row.subtitle
            }

            Label {
                objectName: "subtitle"
                width: parent.width
                visible: row.subtitle !== "" && row.wrapMode !== Text.NoWrap
                text: row.subtitle
                wrapMode: row.wrapMode
                maximumLineCount: 2
            }
        }

        Icon {
            visible: row.mark !== ""
            text: row.mark
            rotation: row.markRotation
        }
    }

    background: Rectangle {
        visible: row.down || row.visualFocus
        color: Theme.pressed
    }
}
