import QtQuick
import Vadezod.Questions
import Vadezod.Ui
import Vadezod.WorkOrders

WorkOrderReplyView {
    id: view
    retained: true
    actionBar: FollowUpBar {
        form: view
        title: Texts.get(view.isInternalNote ? "prompt.InternalNote" : "air.prompt.Reply")
    }

    FormScroller {
        objectName: "form"
        anchors.fill: parent
        visible: view.isLoaded

        FollowUpHeading { form: view }

        LabelledField {
            visible: !view.isInternal
            label: Texts.get("air.prompt.TabMessage")
            mandatory: true
            missing: !view.isInternal && view.isTextMissing

            TextArea {
                objectName: "messageInput"
                minimumLines: 5
                maximumLength: view.longestText
                Accessible.name: Texts.get("air.prompt.TabMessage")
                onTextChanged: view.recheckText()
            }
        }

        LabelledField {
            visible: !view.isClient
            label: Texts.get("prompt.InternalNote")
            mandatory: view.isInternal
            missing: view.isInternal && view.isTextMissing

            TextArea {
                objectName: "internalNoteInput"
                minimumLines: view.isInternal ? 5 : 2
                maximumLength: view.longestText
                placeholderText: Texts.get("air.prompt.InternalNoteHint")
                Accessible.name: Texts.get("prompt.InternalNote")
                onTextChanged: view.recheckText()
            }
        }

        QuestionBlocks {}

        FileAttachmentGroup {
            isClient: view.isClient
            isInternal: view.isInternal
        }
    }

    EmptyState {
        objectName: "noWorkOrder"
        anchors.centerIn: parent
        visible: !view.hasWorkOrder
        glyph: IconText.workOrders
        title: Texts.get("air.prompt.NoWorkOrderSelected")
    }
}
