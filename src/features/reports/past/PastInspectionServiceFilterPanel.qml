import QtQuick
import QtQuick.Layouts
import Vadezod.Reports
import Vadezod.Ui

ReportFilterPanel {
    id: panel

    required property PastInspectionServiceFilter filter

    component Condition: CheckBox {
        wrapMode: Text.Wrap
        horizontalPadding: Theme.space
        spacing: Theme.spaceMedium
        Layout.fillWidth: true
        Layout.topMargin: -Theme.spaceSmall
    }

    onCleared: filter.clearFilter()

    rows: [
        ChoiceFilter {
            objectName: "sublocationFilter"
            title: Texts.get("prompt.SubLocation")
            icon: IconText.locationOutline
            labels: panel.filter.sublocations
            selectedIndex: panel.filter.sublocationIndex
            onChosen: index => panel.filter.sublocationIndex = index
        },
        ChoiceFilter {
            objectName: "sectionFilter"
            title: Texts.get("prompt.Section")
            icon: IconText.pieOutline
            labels: panel.filter.sections
            selectedIndex: panel.filter.sectionIndex
            onChosen: index => panel.filter.sectionIndex = index
        },
        ChoiceFilter {
            objectName: "areaFilter"
            title: Texts.get("prompt.Area")
            icon: IconText.world
            labels: panel.filter.areas
            selectedIndex: panel.filter.areaIndex
            onChosen: index => panel.filter.areaIndex = index
        },
        ChoiceFilter {
            objectName: "frequencyFilter"
            title: Texts.get("prompt.Frequency")
            icon: IconText.timeTracking
            labels: panel.filter.frequencies
            selectedIndex: panel.filter.frequencyIndex
            onChosen: index => panel.filter.frequencyIndex = index
        },
        ChoiceFilter {
            objectName: "functionFilter"
            title: Texts.get("prompt.Function")
            icon: IconText.briefcase
            labels: panel.filter.functions
            selectedIndex: panel.filter.functionIndex
            onChosen: index => panel.filter.functionIndex = index
        },
        DividerLine { Layout.bottomMargin: Theme.spaceSmall },
        Condition {
            objectName: "deficientCheck"
            text: Texts.get("air.prompt.OnlyDeficient")
            checked: panel.filter.isDeficient
            onToggled: panel.filter.isDeficient = checked
        },
        Condition {
            objectName: "hasNoteCheck"
            text: Texts.get("air.prompt.OnlyWithNote")
            checked: panel.filter.hasNote
            onToggled: panel.filter.hasNote = checked
        },
        Condition {
            objectName: "hasPictureCheck"
            text: Texts.get("air.prompt.OnlyWithPicture")
            checked: panel.filter.hasPicture
            onToggled: panel.filter.hasPicture = checked
        }
    ]
}
