import QtQuick
import Vadezod.Questions
import Vadezod.Ui

CustomQuestionsView {
    id: view
    retained: true
    actionBar: ActionBar {
        title: Texts.get("air.prompt.Questions")
        navigation: BackButton { onClicked: view.goBack() }
    }

    QuestionCards { anchors.fill: parent }
}
