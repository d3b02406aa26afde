import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// One line with an ellipsis unless `wrapMode` is set. `toggled` tells of the user's changes.
T.RadioButton {
    id: button

    property int wrapMode: Text.NoWrap

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.TabFocus

    contentItem: ChoiceLabel {
        control: button
        glyph: button.checked ? IconText.radio : IconText.radioOutline
        wrapMode: button.wrapMode
    }
}
