import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The hours or the minutes by which notifications are held back.
LabelledField {
    id: field

    property alias name: input.objectName
    property alias text: input.text

    signal edited(string typed)

    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignBottom
    Layout.topMargin: Theme.spaceTiny

    TextInputField {
        id: input
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
        Accessible.name: field.label
        onTextEdited: field.edited(text)
    }
}
