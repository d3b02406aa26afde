import QtQuick
import Vadezod.Ratings
import Vadezod.Ui

InspectionDetailNotesView {
    id: view

    tabBarVisible: false

    actionBar: ActionBar {
        title: Texts.get("prompt.Notes")
        navigation: BackButton { onClicked: view.goBack() }
    }

    FormScroller {
        anchors.fill: parent

        TitledContainer {
            icon: IconText.note
            title: view.title
            padding: Theme.spaceMedium

            TextArea {
                objectName: "notesInput"
                text: view.initialNotes
                readOnly: view.readOnly
                maximumLength: view.longestNote
                minimumLines: view.readOnly ? 1 : 7
                placeholderText: view.readOnly ? Texts.get("air.prompt.NoNotes") : Texts.get("air.ratings.NotesHint")
                onTextChanged: view.setNotes(text)
            }
        }
    }
}
