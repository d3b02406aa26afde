pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ui

NotesView {
    id: view

    component NoteCard: TitledContainer {
        id: card

        required property int note
        property alias name: area.objectName

        padding: Theme.spaceSmall

        TextArea {
            id: area
            minimumLines: 3
            maximumLength: view.longestNote
            text: view.note(card.note)
            placeholderText: Texts.get("air.inspection.WriteANote")
            Accessible.name: card.title
            onTextChanged: view.setNote(card.note, text)
        }
    }

    retained: true
    actionBar: ActionBar {
        title: Texts.get("prompt.Notes")
        navigation: BackButton { onClicked: view.goBack() }
    }

    FormScroller {
        anchors.fill: parent
        maximumContentWidth: Theme.cardWidth

        ShadowContainer {
            paddingLeft: Theme.spaceMedium
            paddingRight: Theme.spaceMedium

            CheckBox {
                objectName: "internalCheck"
                text: Texts.get("air.inspection.InternalInspection")
                checked: view.internal
                Layout.fillWidth: true
                onToggled: view.internal = checked
            }
        }

        NoteCard {
            name: "clientNotes"
            note: NotesView.Client
            icon: IconText.person
            title: Texts.get("air.inspection.ClientNotes")
        }
        NoteCard {
            name: "verivezevNotes"
            note: NotesView.Verivezev
            icon: IconText.note
            title: Texts.get("air.inspection.VerivezevNotes")
        }
        NoteCard {
            name: "planOfAction"
            note: NotesView.PlanOfAction
            icon: IconText.plan
            title: Texts.get("air.inspection.PlanOfAction")
        }
        NoteCard {
            name: "internalNotes"
            note: NotesView.Internal
            icon: IconText.eye
            title: Texts.get("air.inspection.InternalNotes")
        }
    }
}
