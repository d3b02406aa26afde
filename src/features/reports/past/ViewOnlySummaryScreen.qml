pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

ViewOnlySummaryView {
    id: summary

    retained: true

    actionBar: ActionBar {
        title: Texts.get("prompt.Summary")
        navigation: BackButton { onClicked: summary.goBack() }
        actions: HomeButton {}
    }

    FormScroller {
        anchors.fill: parent
        maximumContentWidth: Theme.cardWidth

        TitledContainer {
            icon: IconText.clipBoard
            title: Texts.get("air.prompt.InspectionFacts")
            padding: Theme.spaceTiny

            FactList { objectName: "inspectionInfo"; view: summary; model: summary.inspectionInfo }
        }

        TitledContainer {
            icon: IconText.signature
            title: Texts.get("prompt.SignOff")
            padding: Theme.spaceTiny

            FactList { objectName: "signOffInfo"; view: summary; model: summary.signOffInfo }
        }

        Repeater {
            model: summary.notes

            TitledContainer {
                id: card

                required property string glyph
                required property string name
                required property string value

                objectName: "noteCard"
                icon: glyph
                title: name
                padding: Theme.spaceTiny + 10

                Label {
                    text: card.value === "" ? Texts.get("air.prompt.NoNotes") : card.value
                    color: card.value === "" ? Theme.secondaryText : Theme.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}
