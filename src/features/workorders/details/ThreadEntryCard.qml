pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// One entry of a work order's thread. Each part after the author's begins with a line.
ShadowContainer {
    id: card

    required property string date
    required property string author
    required property string entityName
    required property string via
    required property bool isInternalNote
    required property string text
    required property int deficiencyButtons
    required property var files
    required property var prompts
    required property var answers

    signal deficienciesClicked
    signal fileClicked(int file)

    spacing: 0
    paddingBottom: Theme.spaceTiny
    color: isInternalNote ? Theme.warningTint : Theme.surface

    GridLayout {
        columns: 4
        rowSpacing: 2
        columnSpacing: 6
        Layout.margins: Theme.spaceMedium
        Layout.topMargin: Theme.spaceSmall
        Layout.bottomMargin: Theme.spaceSmall

        Label {
            objectName: "entryDate"
            text: card.date
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.fontTiny
            Layout.columnSpan: 4
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }

        Icon { text: IconText.author; size: Theme.iconSizeSmall; color: Theme.primary }

        Label {
            text: card.author
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
            font.bold: true
            Layout.columnSpan: card.entityName === "" ? 3 : 1
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }

        Icon { visible: card.entityName !== ""; text: IconText.building; size: Theme.iconSizeSmall }

        Label {
            visible: card.entityName !== ""
            text: card.entityName
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
            Layout.fillWidth: true
            Layout.preferredWidth: 1
        }

        Label {
            visible: card.via !== ""
            text: card.via
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontSmall
            Layout.columnSpan: 4
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }
    }

    DividerLine { visible: card.text !== "" }

    Label {
        objectName: "entryText"
        visible: card.text !== ""
        text: card.text
        padding: Theme.spaceMedium
        wrapMode: Text.Wrap
        lineHeight: 1.15
        Layout.fillWidth: true
    }

    Repeater {
        model: card.deficiencyButtons

        ColumnLayout {
            spacing: Theme.spaceTiny

            DividerLine {}

            Button {
                objectName: "viewDeficienciesBtn"
                variant: Button.Plain
                color: card.isInternalNote ? Theme.warning : Theme.primaryText
                glyph: IconText.flag
                text: Texts.get("air.prompt.ViewDeficiencies")
                verticalPadding: 0
                Layout.fillWidth: true
                Layout.preferredHeight: 35
                onClicked: card.deficienciesClicked()
            }
        }
    }

    DividerLine { visible: card.files.length > 0 }

    Repeater {
        model: card.files

        Button {
            required property int index
            required property string modelData

            variant: Button.Plain
            glyph: IconText.paperclip
            text: modelData
            labelAlignment: Text.AlignLeft
            horizontalPadding: Theme.spaceMedium
            font.pixelSize: Theme.fontSmall
            font.bold: false
            Layout.fillWidth: true
            onClicked: card.fileClicked(index)
        }
    }

    Repeater {
        model: card.prompts

        ColumnLayout {
            id: question

            required property int index
            required property string modelData

            spacing: 0

            DividerLine {}

            Label {
                text: question.modelData
                color: Theme.secondaryText
                padding: Theme.spaceMedium
                topPadding: Theme.spaceSmall
                bottomPadding: 2
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontSmall
                Layout.fillWidth: true
            }

            Label {
                text: card.answers[question.index] ?? ""
                leftPadding: Theme.spaceLarge
                rightPadding: Theme.spaceMedium
                bottomPadding: Theme.spaceSmall
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
