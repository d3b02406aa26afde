import QtQuick
import Vadezod.Ui

// What the inline pickers share: the row, the room for the wheels that it declares, and the buttons under them.
Item {
    id: frame

    required property InlinePicker picker
    default property alias wheels: spinner.data
    property alias title: titleGroup.title
    property alias subtitle: titleGroup.subtitle
    property alias wrapMode: titleGroup.wrapMode
    // The height when open with a row of one touch target. A taller row adds what it has more.
    property real openHeight
    property bool hasWheels: true
    property bool hasOk
    property bool hasCancel
    property bool hasClear
    readonly property bool expanded: picker.isOpen && !picker.isMoving

    signal cleared

    anchors.fill: parent
    implicitWidth: titleGroup.implicitWidth
    implicitHeight: Math.round(titleGroup.height + picker.progress * (openHeight - Theme.touchTarget))

    PickerRow {
        id: titleGroup
        objectName: "titleGroup"
        width: frame.width
        visible: frame.hasWheels || !frame.expanded
        glyph: frame.picker.icon
        mark: IconText.down
        markRotation: 180 * frame.picker.progress
        onClicked: frame.picker.tapRow()
    }

    Item {
        anchors { fill: parent; topMargin: titleGroup.height; leftMargin: Theme.space; rightMargin: Theme.space }
        visible: frame.expanded && frame.hasWheels

        SpinnerListContainer {
            id: spinner
            objectName: "spinner"
            width: parent.width
            height: frame.openHeight - Theme.touchTarget - (frame.hasOk || frame.hasClear ? 40 : 0)
        }

        Row {
            anchors { top: spinner.bottom; right: parent.right; rightMargin: -Theme.spaceSmall }

            component Choice: Button {
                height: 40
                variant: Button.Plain
            }

            Choice {
                objectName: "clearButton"
                visible: frame.hasClear
                text: Texts.upper("air.prompt.Clear")
                color: Theme.secondaryText
                onClicked: frame.cleared()
            }

            Choice {
                objectName: "cancelButton"
                visible: frame.hasCancel
                text: Texts.upper("flex.prompt.Cancel")
                color: Theme.secondaryText
                onClicked: frame.picker.close()
            }

            Choice {
                objectName: "okButton"
                visible: frame.hasOk
                text: Texts.upper("flex.prompt.OK")
                onClicked: frame.picker.confirm()
            }
        }
    }
}
