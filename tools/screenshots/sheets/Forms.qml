import QtQuick
import Vadezod.Ui

View {
    actionBar: ActionBar { title: "Forms" }

    FormScroller {
        anchors.fill: parent
        spacing: Theme.spaceMedium

        SearchField { text: "Harbour" }
        SectionHeading { text: "Account" }
        LabelledField { label: "User name"; mandatory: true; TextInputField { placeholderText: "name@example.com"; focus: true } }
        LabelledField { label: "Password"; error: "That password is not right."; PasswordField { text: "secret"; invalid: true } }
        TextInputField { text: "Disabled"; enabled: false }
        DividerLine {}
        LabelledField { label: "Location"; value: "Harbour Street Medical Centre" }
        LabelledField { label: "Notes"; TextArea { placeholderText: "What did you find?" } }
    }
}
