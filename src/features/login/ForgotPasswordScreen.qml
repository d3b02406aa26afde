import QtQuick
import QtQuick.Layouts
import Vadezod.Login
import Vadezod.Ui

ForgotPasswordView {
    id: view

    LoginContainer {
        anchors.fill: parent

        ColumnLayout {
            objectName: "forgotPasswordGroup"
            visible: !view.mailSent
            spacing: Theme.spaceMedium

            LoginHeading { text: Texts.get("air.prompt.ForgotPassword") }

            Label {
                text: Texts.get("air.prompt.ForgotPasswordInstructions")
                color: Theme.secondaryText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            LabelledField {
                label: Texts.get("air.prompt.UserName")

                UserNameField {
                    id: userNameInput
                    text: view.initialUserName
                    EnterKey.type: Qt.EnterKeySend
                    onAccepted: view.submit(text)
                }
            }

            ErrorLabel { objectName: "errorLabel"; text: view.passwordErrorString }

            Button {
                objectName: "submitBtn"
                text: Texts.get("air.prompt.ResetPassword")
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceTiny
                onClicked: view.submit(userNameInput.text)
            }

            Button {
                objectName: "cancelBtn"
                variant: Button.Plain
                text: Texts.get("flex.prompt.Cancel")
                font.bold: false
                Layout.fillWidth: true
                Layout.topMargin: -Theme.spaceSmall
                onClicked: view.goBack()
            }
        }

        ColumnLayout {
            objectName: "successGroup"
            visible: view.mailSent
            spacing: Theme.spaceLarge

            EmptyState {
                glyph: IconText.checkmark
                title: Texts.get("air.prompt.CheckYourEmail")
                hint: Texts.get("air.prompt.PasswordResetSent")
                Layout.fillWidth: true
            }

            Button {
                objectName: "backButton"
                text: Texts.get("air.prompt.BackToSignIn")
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spaceMedium
                onClicked: view.goBack()
            }
        }
    }
}
