import QtQuick
import QtQuick.Layouts
import Vadezod.Shell
import Vadezod.Ui

// An attached file. With `offersFlag` it shows whether the file is internal.
SwipeToDeleteItemRenderer {
    id: row

    required property string name
    required property string typeAndSize
    required property string thumbnailURL
    required property bool isLink
    required property bool flagged
    property bool offersFlag

    objectName: "attachmentRow"
    implicitHeight: 55
    showsPress: offersFlag
    Accessible.name: name
    Accessible.description: offersFlag && flagged ? Texts.get("flex.prompt.Internal") : ""

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceMedium
        anchors.rightMargin: Theme.spaceMedium
        spacing: Theme.spaceMedium

        Rectangle {
            implicitWidth: 35
            implicitHeight: 35
            radius: Theme.radiusSmall
            color: Theme.primaryTint

            Icon { anchors.centerIn: parent; text: IconText.paperclip; color: Theme.primary }

            StoredPicture {
                anchors.fill: parent
                file: row.isLink ? "" : row.thumbnailURL
                cropped: true
                radius: Theme.radiusSmall
            }

            Image {
                anchors.fill: parent
                source: row.isLink ? row.thumbnailURL : ""
                fillMode: Image.PreserveAspectCrop
            }
        }

        ColumnLayout {
            spacing: 2

            Label { text: row.name; font.bold: true; Layout.fillWidth: true }

            Label {
                text: row.typeAndSize
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                Layout.fillWidth: true
            }
        }

        Icon {
            objectName: "internalFlag"
            visible: row.offersFlag
            text: row.flagged ? IconText.flag : IconText.flagOutline
            color: row.flagged ? Theme.warning : Theme.secondaryText
        }
    }
}
