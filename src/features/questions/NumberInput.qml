import QtQuick
import Vadezod.Ui

// Takes digits, a minus sign in front and, unless `wholeNumber` is set, one decimal point.
TextInputField {
    id: field

    property bool wholeNumber: false

    inputMethodHints: Qt.ImhFormattedNumbersOnly
    validator: RegularExpressionValidator { regularExpression: field.wholeNumber ? /-?\d*/ : /-?\d*\.?\d*/ }
}
