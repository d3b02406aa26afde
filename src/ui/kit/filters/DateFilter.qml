import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A row of a FilterForm for a day or, with an invalid date, none. It only shows `selectedDate`: change that on `chosen`.
ColumnLayout {
    id: filter

    property string title
    property string icon
    property date selectedDate

    signal chosen(date day)
    signal clicked

    DatePickerButton {
        visible: !ScreenFacts.isTablet
        title: filter.title
        icon: filter.icon
        displayMode: "date"
        selectedDate: filter.selectedDate
        onChange: filter.chosen(selectedDate)
    }

    DateFilterButton {
        visible: ScreenFacts.isTablet
        title: filter.title
        glyph: filter.icon
        selectedDate: filter.selectedDate
        onClicked: filter.clicked()
    }
}
