import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.Upload

// Asks how the items without a rating are to count.
UploadPanel {
    id: panel

    property alias title: heading.title

    signal chosen(int choice)

    EmptyState {
        id: heading
        glyph: IconText.alert
        hint: Texts.get("air.prompt.HowShouldUnratedCount")
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceSmall
    }

    UnratedChoiceCard {
        objectName: "defaultRatingButton"
        text: Texts.get("air.prompt.UseDefaultRating")
        explanation: Texts.get("air.prompt.UseDefaultRatingExplanation")
        onClicked: panel.chosen(InspectionUploadView.DefaultRating)
    }

    UnratedChoiceCard {
        objectName: "notApplicableButton"
        text: Texts.get("air.prompt.CountAsNotApplicable")
        explanation: Texts.get("air.prompt.CountAsNotApplicableExplanation")
        onClicked: panel.chosen(InspectionUploadView.NotApplicable)
    }

    UnratedChoiceCard {
        objectName: "partialButton"
        text: Texts.get("air.prompt.UploadAsPartial")
        explanation: Texts.get("air.prompt.UploadAsPartialExplanation")
        onClicked: panel.chosen(InspectionUploadView.Partial)
    }
}
