pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Questions
import Vadezod.Ui

QuestionDisplayBase {
    id: editor

    readonly property var chosenIndexes: chosen

    objectName: "questionDisplay"
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: editor.width
        spacing: Theme.spaceSmall

        Label {
            objectName: "questionPrompt"
            Layout.fillWidth: true
            text: editor.prompt
            color: editor.missing ? Theme.danger : Theme.text
            wrapMode: Text.Wrap
            font.bold: true
        }

        Label {
            objectName: "subPrompt"
            Layout.fillWidth: true
            Layout.topMargin: -Theme.spaceTiny
            visible: text !== ""
            text: editor.subPrompt
            wrapMode: Text.Wrap
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
        }

        DividerLine {}

        ValidationErrorDisplay { message: editor.errorMessage }

        Repeater {
            model: editor.control === QuestionDisplayBase.TextInput ? 1 : 0

            TextInputField {
                objectName: "answerInput"
                text: editor.initialText
                placeholderText: Texts.get("heading.Answer")
                maximumLength: editor.maximumLength || 32767
                invalid: editor.showsInvalid
                Accessible.name: editor.prompt
                onTextEdited: editor.type(text)
                onActiveFocusChanged: editor.setTyping(activeFocus)
                onAccepted: focus = false
            }
        }

        Repeater {
            model: editor.control === QuestionDisplayBase.TextArea ? 1 : 0

            TextArea {
                objectName: "answerInput"
                text: editor.initialText
                placeholderText: Texts.get("heading.Answer")
                minimumLines: 3
                maximumLength: editor.maximumLength || 32767
                invalid: editor.showsInvalid
                Accessible.name: editor.prompt
                onTextChanged: if (activeFocus) editor.type(text)
                onActiveFocusChanged: editor.setTyping(activeFocus)
            }
        }

        Repeater {
            model: editor.control === QuestionDisplayBase.NumberInput ? 1 : 0

            NumberInput {
                objectName: "answerInput"
                text: editor.initialText
                placeholderText: Texts.get("heading.Answer")
                wholeNumber: editor.wholeNumber
                invalid: editor.showsInvalid
                Accessible.name: editor.prompt
                onTextEdited: editor.type(text)
                onActiveFocusChanged: editor.setTyping(activeFocus)
                onAccepted: focus = false
            }
        }

        Repeater {
            model: editor.control === QuestionDisplayBase.SelectionList ? 1 : 0

            SelectionList {
                id: list
                objectName: "answerList"
                dataProvider: [Texts.get("prompt.SelectOne"), ...editor.choices]
                selectedIndex: (editor.chosen[0] ?? -1) + 1
                onChange: editor.choose(selectedIndex - 1)

                FieldFrame {
                    z: -1
                    anchors.fill: parent
                    focused: list.isOpen
                }
            }
        }

        Column {
            id: radioButtons
            Layout.fillWidth: true
            Layout.leftMargin: 20
            visible: editor.control === QuestionDisplayBase.RadioButtons

            Repeater {
                model: editor.control === QuestionDisplayBase.RadioButtons ? editor.choices : []

                RadioButton {
                    required property int index
                    required property string modelData

                    width: radioButtons.width
                    text: modelData
                    wrapMode: Text.Wrap
                    checked: editor.chosenIndexes.includes(index)
                    onClicked: editor.choose(index)
                }
            }
        }

        Column {
            id: checkBoxes
            Layout.fillWidth: true
            Layout.leftMargin: 20
            visible: editor.control === QuestionDisplayBase.CheckBoxes

            Repeater {
                model: editor.control === QuestionDisplayBase.CheckBoxes ? editor.choices : []

                CheckBox {
                    required property int index
                    required property string modelData

                    width: checkBoxes.width
                    text: modelData
                    wrapMode: Text.Wrap
                    checked: editor.chosenIndexes.includes(index)
                    onToggled: editor.tick(index, checked)
                }
            }
        }
    }
}
