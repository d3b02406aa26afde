import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Inspection
import Vadezod.Ui

// Ticked while there is a signature, which it shows in small. A tap never changes the tick.
T.AbstractButton {
    id: box

    property alias signaturePaths: preview.signaturePaths

    implicitHeight: 72
    horizontalPadding: Theme.spaceMedium
    verticalPadding: Theme.spaceSmall
    checked: preview.hasSignature
    focusPolicy: Qt.TabFocus
    Layout.fillWidth: true
    Accessible.role: Accessible.CheckBox

    contentItem: RowLayout {
        spacing: Theme.spaceMedium

        Icon {
            text: box.checked ? IconText.checkbox : IconText.checkboxOutline
            color: box.checked ? Theme.success : Theme.secondaryText
        }

        Column {
            Layout.fillWidth: true

            Label { width: parent.width; text: box.text; wrapMode: Text.Wrap }

            Label {
                width: parent.width
                text: Texts.get(box.checked ? "air.inspection.Signed" : "air.inspection.TapToSign")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }
        }

        SignatureImage {
            id: preview
            visible: hasSignature
            Layout.preferredWidth: 100
            Layout.fillHeight: true
        }

        Icon { visible: !box.checked; text: IconText.disclosure }
    }

    background: Rectangle {
        visible: box.down || box.visualFocus
        radius: Theme.radius
        color: Theme.pressed
    }
}
