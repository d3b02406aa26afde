import QtQuick
import Vadezod.Questions
import Vadezod.Shell
import Vadezod.Ui

ViewOnlyCustomQuestionsView {
    id: view
    retained: true
    actionBar: ActionBar {
        title: Texts.get("air.prompt.Questions")
        navigation: BackButton { onClicked: view.goBack() }
        actions: HomeButton {}
    }

    AnswerCards {
        anchors.fill: parent
        model: view.answers
    }
}
