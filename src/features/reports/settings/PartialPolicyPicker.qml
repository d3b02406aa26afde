import QtQuick
import Vadezod.Reports
import Vadezod.Ui

SelectionList {
    required property ScoreSettingsForm form

    objectName: "AISPartialPolicy"
    useSubtitle: true
    wrapMode: Text.Wrap
    title: Texts.get("air.prompt.PartialInspections")
    icon: IconText.status
    dataProvider: form.partialPolicies
    selectedIndex: form.partialPolicy
    onChange: form.partialPolicy = selectedIndex
}
