import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

// The work order that a reply or a forward is about.
ColumnLayout {
    id: heading

    required property FollowUpView form

    spacing: Theme.spaceTiny

    Label {
        objectName: "subjectLabel"
        text: heading.form.subject || Texts.get("air.prompt.NoSubject")
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontTitle
        font.bold: true
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }

    Label {
        objectName: "serviceLocationLabel"
        text: heading.form.serviceLocationName
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSmall
        Layout.fillWidth: true
    }
}
