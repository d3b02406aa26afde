import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ui

SignoffView {
    id: view

    component Field: LabelledField { Layout.preferredWidth: 1 }

    retained: true
    actionBar: ActionBar {
        title: Texts.get("prompt.SignOff")
        navigation: BackButton { onClicked: view.goBack() }
    }

    FormScroller {
        anchors.fill: parent
        maximumContentWidth: Theme.cardWidth

        TitledContainer {
            icon: IconText.person
            title: Texts.get("air.inspection.ClientConfirmation")
            padding: Theme.spaceMedium

            GridLayout {
                columns: 2
                rowSpacing: Theme.spaceMedium
                columnSpacing: Theme.spaceMedium

                Field {
                    id: firstNameField
                    label: Texts.get("air.inspection.FirstName")

                    TextInputField {
                        objectName: "firstName"
                        text: view.firstName
                        EnterKey.type: Qt.EnterKeyNext
                        Accessible.name: firstNameField.label
                        onTextEdited: view.firstName = text
                        onAccepted: lastName.forceActiveFocus()
                    }
                }

                Field {
                    id: lastNameField
                    label: Texts.get("air.inspection.LastName")

                    TextInputField {
                        id: lastName
                        objectName: "lastName"
                        text: view.lastName
                        EnterKey.type: Qt.EnterKeyNext
                        Accessible.name: lastNameField.label
                        onTextEdited: view.lastName = text
                        onAccepted: usernameInput.forceActiveFocus()
                    }
                }

                Field {
                    id: usernameField
                    label: Texts.get("air.prompt.UserName")

                    TextInputField {
                        id: usernameInput
                        objectName: "usernameInput"
                        text: view.userName
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        EnterKey.type: Qt.EnterKeyNext
                        Accessible.name: usernameField.label
                        onTextEdited: view.userName = text
                        onAccepted: passwordInput.forceActiveFocus()
                    }
                }

                Field {
                    id: passwordField
                    label: Texts.get("air.prompt.Password")

                    PasswordField {
                        id: passwordInput
                        objectName: "passwordInput"
                        placeholderText: view.hasPassword ? passwordCharacter.repeat(8) : ""
                        EnterKey.type: Qt.EnterKeyDone
                        Accessible.name: passwordField.label
                        onTextEdited: view.setPassword(text)
                        onAccepted: focus = false
                    }
                }
            }
        }

        TitledContainer {
            icon: IconText.signature
            title: Texts.get("air.inspection.Signatures")
            spacing: 0

            SignatureCheckbox {
                objectName: "cSignatureCheckbox"
                text: cSignature.containerTitle
                signaturePaths: view.clientSignaturePaths
                onClicked: cSignature.openWith(view.clientSignaturePaths)
            }

            DividerLine {}

            SignatureCheckbox {
                objectName: "iSignatureCheckbox"
                text: iSignature.containerTitle
                signaturePaths: view.verivezevSignaturePaths
                onClicked: iSignature.openWith(view.verivezevSignaturePaths)
            }
        }

        Button {
            objectName: "saveAndCompleteButton"
            text: Texts.get("air.inspection.Complete")
            glyph: IconText.cloudUpload
            Layout.fillWidth: !ScreenFacts.isTablet
            Layout.alignment: Qt.AlignRight
            onClicked: view.saveAndComplete()
        }
    }

    SignatureCaptureView {
        id: cSignature
        objectName: "cSignature"
        containerTitle: Texts.get("prompt.ClientSignature")
        onEdited: pad => view.takeClientSignature(pad)
    }

    SignatureCaptureView {
        id: iSignature
        objectName: "iSignature"
        containerTitle: Texts.get("prompt.VerivezevSignature")
        onEdited: pad => view.takeVerivezevSignature(pad)
    }
}
