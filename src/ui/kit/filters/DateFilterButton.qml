import QtQuick
import Vadezod.Ui

// Shows a filter's day and opens nothing.
PickerRow {
    property date selectedDate

    subtitle: Texts.mediumDate(selectedDate) || Texts.get("prompt.None")
    mark: IconText.disclosure
}
