import QtQuick
import Vadezod.Reports
import Vadezod.Ui

SelectionList {
    required property ScoreSettingsForm form

    objectName: "inspectionType"
    useSubtitle: true
    wrapMode: Text.Wrap
    title: Texts.get("prompt.InspectionType")
    icon: IconText.inspections
    dataProvider: form.inspectionTypes
    selectedIndex: form.inspectionType
    onChange: form.inspectionType = selectedIndex
}
