import QtQuick
import Vadezod.Reports
import Vadezod.Ui

ReportFilterPanel {
    id: panel

    required property TimeTrackingFilterForm filter

    onCleared: filter.clearFilter()

    rows: [
        ChoiceFilter {
            objectName: "employeeFilter"
            title: Texts.get("prompt.EmployeeContractor")
            icon: IconText.person
            labels: panel.filter.employees
            selectedIndex: panel.filter.employeeIndex
            onChosen: index => panel.filter.employeeIndex = index
        },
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
        DividerLine {},
        DateFilter {
            objectName: "startDateFilter"
            title: Texts.get("air.prompt.StartDate")
            icon: IconText.clockOutline
            selectedDate: panel.filter.startDate
            onChosen: day => panel.filter.startDate = day
        },
        DateFilter {
            objectName: "endDateFilter"
            title: Texts.get("air.prompt.EndDate")
            icon: IconText.clock
            selectedDate: panel.filter.endDate
            onChosen: day => panel.filter.endDate = day
        }
    ]
}
