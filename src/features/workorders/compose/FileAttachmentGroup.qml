pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

FileAttachmentGroupBase {
    id: group
    objectName: "fileAttachmentGroup"
    visible: canAttach
    implicitHeight: card.implicitHeight
    Layout.fillWidth: true

    TitledContainer {
        id: card
        width: group.width
        icon: IconText.paperclip
        title: Texts.get("air.prompt.Attachments")
        spacing: 0

        ButtonWithIconLabel {
            id: attachButton
            objectName: "attachButton"
            iconLabel: IconText.add
            text: Texts.get("air.prompt.AttachAFile")
            labelColor: Theme.primaryText
            Layout.fillWidth: true
            onClicked: group.attach(attachButton)
        }

        SwipeToDeleteList {
            objectName: "attachmentList"
            model: group.rows
            interactive: false
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            delegate: FileAttachmentItemRenderer {
                required property int index

                offersFlag: group.offersInternalFlag
                onItemSelected: group.toggleInternal(index)
                onDeleteClicked: group.removeAt(index)
            }
        }

        Label {
            visible: group.rows.count > 0
            text: Texts.get(group.offersInternalFlag ? "air.prompt.AttachmentFlagHint" : "air.prompt.AttachmentHint")
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
            Layout.fillWidth: true
            Layout.margins: Theme.spaceMedium
        }
    }
}
