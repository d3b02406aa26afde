import QtQuick
import QtQuick.Layouts
import Vadezod.Login
import Vadezod.Shell
import Vadezod.Ui

LogInView {
    id: view

    LoginContainer {
        anchors.fill: parent

        LoginHeading { text: Texts.get("air.prompt.Welcome") }

        LabelledField {
            label: Texts.get("air.prompt.UserName")

            UserNameField {
                id: userNameInput
                EnterKey.type: Qt.EnterKeyNext
                onAccepted: passwordInput.forceActiveFocus()
            }
        }

        LabelledField {
            label: Texts.get("air.prompt.Password")

            PasswordField {
                id: passwordInput
                objectName: "passwordInput"
                Accessible.name: Texts.get("air.prompt.Password")
                EnterKey.type: Qt.EnterKeyGo
                onAccepted: view.login(userNameInput.text, text)
            }
        }

        ErrorLabel { objectName: "loginErrorLabel"; text: App.loginErrorString }

        Button {
            objectName: "submitBtn"
            text: Texts.get("air.prompt.SignIn")
            enabled: !view.loggingIn
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceTiny
            onClicked: view.login(userNameInput.text, passwordInput.text)
        }

        Button {
            objectName: "forgotPasswordLink"
            variant: Button.Plain
            text: Texts.get("air.prompt.ForgotPassword")
            font.bold: false
            enabled: !view.loggingIn
            Layout.fillWidth: true
            Layout.topMargin: -Theme.spaceSmall
            onClicked: view.openForgotPassword(userNameInput.text)
        }

        footer: Button {
            objectName: "deviceInformationLink"
            variant: Button.Plain
            color: Theme.inverseText
            glyph: IconText.information
            text: Texts.get("air.prompt.DeviceInformation")
            font.pixelSize: Theme.fontSmall
            font.bold: false
            onClicked: versionInfoPopup.open()
        }
    }

    DialogBase {
        id: versionInfoPopup
        objectName: "versionInfoPopup"
        icon: IconText.information
        title: Texts.get("air.prompt.DeviceInformation")
        preferredWidth: 320
        buttons: CloseDialogButton { dialog: versionInfoPopup }

        LabelledField { label: Texts.get("air.prompt.AppVersion"); value: App.appVersion }
        LabelledField { label: Texts.get("air.prompt.Device"); value: view.deviceName }
        LabelledField { label: Texts.get("air.prompt.ScreenSize"); value: view.screenSize }
    }
}
