import QtQuick
import Vadezod.Questions
import Vadezod.Ui
import Vadezod.WorkOrders

WorkOrderCustomQuestionsView {
    id: view
    retained: true

    QuestionCards {
        id: cards
        anchors.fill: parent
        anchors.topMargin: saveChangesBox.visible ? saveChangesBox.height + 1 : 0
    }

    SaveChangesNotification {
        id: saveChangesBox
        objectName: "saveChangesBox"
        width: parent.width
        visible: view.dirty
        onClicked: view.save()
    }

    EmptyState {
        anchors.centerIn: parent
        visible: cards.templates.count === 0
        glyph: IconText.questionMark

        Label {
            objectName: "errorLabel"
            width: parent.width
            text: Texts.get("prompt.NoCustomQuestionsWereFoundForThisWorkOrder")
            color: Theme.danger
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
