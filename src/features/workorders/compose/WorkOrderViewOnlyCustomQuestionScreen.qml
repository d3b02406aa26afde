import QtQuick
import Vadezod.Questions

// The read-only CUSTOM tab of a work order's page, which creates it anew for each load.
ViewOnlyCustomQuestionsView {
    id: view
    retained: true
    showUnansweredQuestions: true

    AnswerCards {
        anchors.fill: parent
        model: view.answers
    }
}
