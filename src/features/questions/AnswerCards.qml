pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The content of a ViewOnlyCustomQuestionsView, whose `answers` are its model.
RowList {
    id: list

    objectName: "answerCards"
    topMargin: Theme.spaceTiny
    bottomMargin: 20

    delegate: Item {
        id: row

        required property string heading
        required property string prompt
        required property string answer

        width: list.width
        height: column.y + column.implicitHeight

        ColumnLayout {
            id: column
            x: Math.round((row.width - width) / 2)
            y: row.heading === "" ? Theme.spaceMedium : 15
            width: Math.min(row.width - 2 * Theme.spaceMedium, Theme.cardWidth)
            spacing: Theme.spaceSmall

            RowLayout {
                visible: row.heading !== ""
                spacing: Theme.spaceSmall

                Icon { text: IconText.questionMark; color: Theme.primary }

                Label {
                    Layout.fillWidth: true
                    text: row.heading
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }
            }

            TitledContainer {
                title: row.prompt
                padding: Theme.spaceMedium

                Label {
                    objectName: "answer"
                    Layout.fillWidth: true
                    text: row.answer
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    EmptyState {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0
        glyph: IconText.questionMark
        title: Texts.get("air.prompt.NoAnswers")
    }
}
