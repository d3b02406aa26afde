import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// Shows `glyph`, `text` and `message`, or what it declares; then give it an `implicitHeight`.
SwipeToDeleteItemRendererBase {
    id: row

    default property alias content: face.data
    property string text
    property string message
    property string glyph
    property bool highlighted
    property bool showsPress: true
    property bool showDisclosure
    property alias drawTop: face.drawTop
    property alias drawBottom: face.drawBottom
    // How far the delete button reaches above and below the row, over the padding of a card around the list, so that
    // it is as tall as the card; it then takes the radius of the card's corners.
    property real deleteTopOverhang
    property real deleteBottomOverhang
    property real cardRadius: Theme.radius
    readonly property SwipeToDeleteList list: ListView.view as SwipeToDeleteList

    signal deleteClicked

    width: list ? list.width : parent ? parent.width : 0
    height: Math.max(50, implicitHeight)
    implicitHeight: Math.ceil(lines.height) + 2 * Theme.spaceMedium
    listAtRest: !list || !list.isScrolling
    onItemInteraction: if (list) list.itemInteraction(row)
    onItemSelected: if (list) list.select(row)
    onTextChanged: recycle()
    ListView.onPooled: recycle()
    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.onPressAction: itemSelected()

    Connections {
        target: row.list

        function onItemInteraction(source: Item) {
            if (source !== row)
                row.closeDrawer()
        }
        function onCountChanged() { row.recycle() }
    }

    // The face slides over the delete button, and neither shows beyond the row's sides.
    Item {
        id: track
        y: -row.deleteTopOverhang
        width: row.width
        height: row.height + row.deleteTopOverhang + row.deleteBottomOverhang
        clip: row.offset > 0

        T.Button {
            id: deleteButton
            objectName: "deleteButton"
            width: row.openPosition
            height: track.height
            visible: row.offset > 0
            focusPolicy: Qt.NoFocus
            onClicked: row.deleteClicked()
            Accessible.name: Texts.get("prompt.Delete")

            contentItem: Icon { text: IconText.trash; color: Theme.inverseText }
            background: RoundedBox {
                radii: [row.deleteTopOverhang > 0 ? row.cardRadius : 0, 0, row.deleteBottomOverhang > 0 ? row.cardRadius : 0, 0]
                color: deleteButton.down ? Qt.darker(Theme.danger, 1.25) : Theme.danger
            }
        }

        RowBackground {
            id: face
            x: row.offset
            y: row.deleteTopOverhang
            width: row.width
            height: row.height
            row: row
            pressed: row.down && row.showsPress && row.offset === 0
            selected: row.highlighted

            Icon {
                id: glyphIcon
                x: Theme.spaceMedium
                anchors.verticalCenter: parent.verticalCenter
                text: row.glyph
                color: Theme.primary
            }

            Icon {
                id: disclosure
                x: parent.width - width - Theme.spaceSmall
                anchors.verticalCenter: parent.verticalCenter
                text: row.showDisclosure ? IconText.disclosure : ""
                color: Theme.disabledText
            }

            Column {
                id: lines
                x: row.glyph === "" ? Theme.spaceMedium : glyphIcon.x + glyphIcon.width + Theme.spaceMedium
                anchors.verticalCenter: parent.verticalCenter
                width: (row.showDisclosure ? disclosure.x - 10 : parent.width - Theme.spaceMedium) - x
                spacing: 2

                MiddleTruncatingLabel { width: parent.width; visible: text !== ""; text: row.text }

                Label {
                    width: parent.width
                    visible: text !== ""
                    text: row.message
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.Wrap
                }
            }
        }

        // While the row stands open its own controls rest, and a tap only closes it.
        MouseArea {
            anchors.fill: face
            visible: row.isOpen
            onClicked: row.closeDrawer()
        }
    }
}
