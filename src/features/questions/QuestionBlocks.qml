import QtQuick
import QtQuick.Layouts
import Vadezod.Questions
import Vadezod.Ui

// The custom questions of a form: one card for each template. It takes no room while it has none.
QuestionList {
    id: list

    objectName: "questionList"
    visible: templates.count > 0
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: list.width
        spacing: Theme.spaceMedium

        Repeater {
            model: list.templates

            CQTemplateContainer {
                required property int index

                title: index === 0 ? Texts.get("prompt.CustomQuestions") : ""
                icon: index === 0 ? IconText.questionMark : ""
            }
        }
    }
}
