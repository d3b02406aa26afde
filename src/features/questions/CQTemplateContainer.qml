import QtQuick
import Vadezod.Questions
import Vadezod.Ui

// One row of QuestionList.templates as a card of editors.
TitledContainer {
    id: card

    required property string heading
    required property var questions

    padding: 10
    spacing: Theme.space

    SectionHeading {
        objectName: "templateTitle"
        topPadding: 0
        visible: text !== ""
        text: card.heading
    }

    Repeater {
        model: card.questions

        QuestionDisplay {
            required property var modelData

            question: modelData
        }
    }
}
