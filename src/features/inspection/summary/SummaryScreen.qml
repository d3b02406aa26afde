import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ui

SummaryView {
    id: view

    readonly property string withDefaults: Texts.caption("air.prompt.UnratedAsDefault")
    readonly property string ratedOnly: Texts.caption("air.prompt.UnratedAsNA")

    retained: true
    actionBar: ActionBar {
        title: Texts.get("prompt.Summary")
        navigation: BackButton { onClicked: view.goBack() }
    }

    FormScroller {
        anchors.fill: parent
        maximumContentWidth: Theme.cardWidth

        Label {
            text: view.locationName
            wrapMode: Text.Wrap
            font.pixelSize: ScreenFacts.isTablet ? Theme.fontHeadline : Theme.fontTitle
            font.bold: true
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }

        GridLayout {
            columns: ScreenFacts.isTablet ? 2 : 1
            rowSpacing: Theme.space
            columnSpacing: Theme.space

            TitledContainer {
                icon: IconText.checkmark
                title: Texts.get("prompt.Services")
                padding: Theme.space
                Layout.preferredWidth: 1

                ScoreLine { name: "serviceDefaultScore"; caption: view.withDefaults; score: view.serviceDefaultScore }
                DividerLine {}
                ScoreLine { name: "serviceNAScore"; caption: view.ratedOnly; score: view.serviceNAScore }
            }

            TitledContainer {
                icon: IconText.list
                title: Texts.get("air.inspection.TrackingItems")
                padding: Theme.space
                Layout.preferredWidth: 1

                ScoreLine { name: "TIDefaultScore"; caption: view.withDefaults; score: view.tiDefaultScore }
                DividerLine {}
                ScoreLine { name: "TINAScore"; caption: view.ratedOnly; score: view.tiNAScore }
            }
        }
    }
}
