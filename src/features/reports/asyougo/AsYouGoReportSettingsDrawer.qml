import QtQuick
import Vadezod.Reports
import Vadezod.Ui

SidePanel {
    id: panel

    required property AsYouGoSettingsForm form

    objectName: "settingsDrawer"
    title: Texts.get("air.prompt.ReportSettings")
    openFromRight: true
    calloutWidth: 420
    calloutHeight: Theme.actionBarHeight + controls.contentHeight
    calloutBackKey: PopUp.BackKey.PassOn

    actions: Button {
        objectName: "doneButton"
        variant: Button.Plain
        text: Texts.get("air.prompt.Done")
        onClicked: panel.close()
    }

    onClosed: {
        inspectionType.close()
        partialPolicy.close()
    }

    FormScroller {
        id: controls
        anchors.fill: parent
        padding: 0
        topPadding: Theme.spaceSmall
        bottomPadding: Theme.spaceSmall
        spacing: Theme.spaceSmall

        MonthStepper { form: panel.form }
        InspectionTypePicker { id: inspectionType; form: panel.form }
        PartialPolicyPicker { id: partialPolicy; form: panel.form }

        SettingCheckBox {
            objectName: "downloadPictures"
            text: Texts.get("air.prompt.DownloadPictures")
            checked: panel.form.downloadPictures
            onToggled: panel.form.downloadPictures = checked
        }
    }
}
