pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Questions
import Vadezod.Ui

// A scrolling page with one card for each question; a template's heading stands above its first.
QuestionList {
    id: list

    objectName: "questionList"

    FormScroller {
        objectName: "outerContainer"
        anchors.fill: parent
        padding: Theme.spaceMedium
        bottomPadding: 20
        spacing: 15
        maximumContentWidth: Theme.cardWidth

        Label {
            objectName: "requiredLabel"
            Layout.fillWidth: true
            visible: list.templates.count > 0
            text: Texts.get("air.prompt.RequiredMark")
            horizontalAlignment: Text.AlignRight
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
        }

        Repeater {
            model: list.templates

            ColumnLayout {
                id: block

                required property string heading
                required property var questions

                spacing: Theme.spaceMedium

                Repeater {
                    model: block.questions

                    TitledContainer {
                        id: card

                        required property int index
                        required property var modelData

                        title: index === 0 ? block.heading : ""
                        icon: title === "" ? "" : IconText.questionMark
                        padding: 10

                        QuestionDisplay { question: card.modelData }
                    }
                }
            }
        }
    }
}
