import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A window on a dimmed screen: glyph and title, what it declares (a column that scrolls), the message and its items,
// the buttons.
Dialog {
    id: dialog

    default property alias mainContents: contents.data
    property alias buttons: buttonGroup.data
    // Zero leaves the width to the content.
    property real preferredWidth: 0
    // What the buttons have in a row, at the widest that the window can be.
    readonly property real roomForButtons: (preferredWidth || Math.min(Theme.readingWidth, Math.floor(0.95 * width)))
                                           - 2 * buttonGroup.Layout.margins
    property bool dimmed: true
    readonly property bool hasHeader: icon !== "" || title !== ""

    panel: window
    opacity: progress

    Rectangle {
        anchors.fill: parent
        visible: dialog.dimmed
        color: Theme.scrim
    }

    Rectangle {
        id: window

        readonly property real wantedWidth: dialog.preferredWidth || Math.min(Math.ceil(column.implicitWidth), Theme.readingWidth)

        objectName: "dialogWindow"
        anchors.centerIn: parent
        width: Math.min(Math.max(200, wantedWidth), Math.floor(0.95 * dialog.width))
        height: Math.min(Math.max(150, Math.ceil(column.implicitHeight + column.y)), Math.floor(0.9 * dialog.height))
        scale: 0.94 + 0.06 * dialog.progress
        radius: Theme.radiusLarge
        color: Theme.surface
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title

        Shadow {}

        ColumnLayout {
            id: column
            y: dialog.hasHeader ? Theme.spaceMedium : Theme.spaceLarge
            width: window.width
            height: window.height - y
            spacing: 0

            RowLayout {
                visible: dialog.hasHeader
                spacing: Theme.spaceSmall
                Layout.margins: 10
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignHCenter

                Icon {
                    visible: text !== ""
                    text: dialog.icon
                    color: dialog.warns ? Theme.danger : Theme.primary
                }

                Label {
                    visible: text !== ""
                    text: dialog.title
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                }
            }

            FormScroller {
                padding: 15
                topPadding: 0
                bottomPadding: Theme.spaceSmall
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: contents
                    visible: children.length > 0
                    spacing: Theme.spaceMedium
                }

                Label {
                    objectName: "dialogMessage"
                    visible: text !== ""
                    text: dialog.message
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    Layout.minimumWidth: 230
                }

                // A list reads down its left edge, so it stands as a block under the centred message.
                ColumnLayout {
                    objectName: "dialogItems"
                    visible: dialog.items.length > 0
                    spacing: Theme.spaceSmall
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    Layout.maximumWidth: parent.width

                    Repeater {
                        model: dialog.items

                        RowLayout {
                            id: item

                            required property string modelData

                            spacing: Theme.spaceSmall
                            Layout.fillWidth: true

                            Label {
                                text: "\u2022"
                                Accessible.ignored: true
                                Layout.alignment: Qt.AlignTop
                            }

                            Label {
                                text: item.modelData
                                wrapMode: Text.Wrap
                                Layout.fillWidth: true
                                Layout.maximumWidth: Math.ceil(implicitWidth)
                            }
                        }
                    }
                }
            }

            RowLayout {
                id: buttonGroup
                spacing: Theme.spaceMedium
                Layout.margins: 15
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }
}
