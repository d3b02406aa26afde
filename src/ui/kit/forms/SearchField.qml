import QtQuick
import Vadezod.Ui

// Its clear button counts as an edit, so `onTextEdited` hears of every change that the user makes.
TextInputField {
    id: field

    glyph: IconText.search
    placeholderText: Texts.get("prompt.Search")
    rightPadding: clearButton.width
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    EnterKey.type: Qt.EnterKeySearch

    Button {
        id: clearButton
        objectName: "clearButton"
        anchors.right: parent.right
        width: Theme.touchTarget
        height: field.height
        visible: field.length > 0
        variant: Button.Plain
        color: Theme.secondaryText
        horizontalPadding: 0
        glyph: IconText.closeCircle
        text: Texts.get("prompt.Clear")
        labelVisible: false
        onClicked: {
            field.remove(0, field.length)
            field.textEdited()
        }
    }
}
