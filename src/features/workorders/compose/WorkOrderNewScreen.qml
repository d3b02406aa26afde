import QtQuick
import QtQuick.Layouts
import Vadezod.Questions
import Vadezod.Ui
import Vadezod.WorkOrders

WorkOrderNewView {
    id: view
    retained: true
    actionBar: ActionBar {
        title: Texts.get("air.prompt.NewWorkOrder")
        navigation: [
            BackButton { visible: !view.backLogsOut; onClicked: view.goBack() },
            ActionButton {
                objectName: "logoutButton"
                visible: view.backLogsOut
                glyph: IconText.logout
                text: Texts.get("air.prompt.LogOut")
                onClicked: view.goBack()
            }
        ]
        actions: ActionButton {
            objectName: "sendButton"
            enabled: view.canSend
            glyph: IconText.send
            text: Texts.get("air.prompt.Send")
            onClicked: view.send()
        }
    }

    Rectangle {
        id: connectionError
        width: parent.width
        height: visible ? errorRow.implicitHeight + 2 * Theme.spaceTiny : 0
        visible: view.isConnectionError
        color: Theme.warningTint

        RowLayout {
            id: errorRow
            x: Theme.space
            y: Theme.spaceTiny
            width: parent.width - x - Theme.spaceTiny

            Label {
                text: Texts.get("air.error.FormNotLoaded")
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontSmall
                Layout.fillWidth: true
            }

            Button {
                objectName: "retryButton"
                variant: Button.Plain
                text: Texts.get("air.prompt.Retry")
                onClicked: view.retry()
            }
        }
    }

    FormScroller {
        objectName: "form"
        anchors.fill: parent
        anchors.topMargin: connectionError.height
        visible: view.isViewCreated
        enabled: !view.isSending

        TitledContainer {
            icon: IconText.building
            title: Texts.get("air.prompt.ServiceLocation") + "\u00a0*"
            missing: view.missingParts[locations.objectName] === true
            spacing: 0

            SelectionList {
                id: locations
                objectName: "serviceLocations"
                confirmSelection: true
                visible: count > 0
                onChange: view.chooseLocation(selectedIndex)
            }

            Label {
                objectName: "noLocationLabel"
                visible: view.offersNoLocation
                text: Texts.get("air.prompt.NoLocationForWorkOrders")
                color: Theme.secondaryText
                wrapMode: Text.Wrap
                padding: Theme.spaceMedium
                Layout.fillWidth: true
            }

            ButtonWithIconLabel {
                objectName: "scanButton"
                iconLabel: IconText.barcode
                text: Texts.get("air.prompt.ScanPlace")
                labelColor: Theme.primaryText
                Layout.fillWidth: true
                onClicked: view.scanBarcode()

                DividerLine {}
            }
        }

        PlacePicker { objectName: "placePicker"; visible: view.isComposing }

        TitledContainer {
            objectName: "generalGroup"
            visible: view.isComposing
            icon: IconText.createMessage
            title: Texts.get("air.prompt.WorkOrder")
            padding: Theme.space
            spacing: Theme.spaceMedium

            LabelledField {
                id: subjectField
                label: Texts.get("air.prompt.Subject")
                mandatory: true
                missing: view.missingParts[subject.objectName] === true

                TextInputField {
                    id: subject
                    objectName: "subjectInput"
                    Accessible.name: Texts.get("air.prompt.Subject")
                    onTextChanged: if (subjectField.missing) view.recheckMarks()
                }
            }

            LabelledField {
                id: messageField
                label: Texts.get("air.prompt.TabMessage")
                mandatory: true
                missing: view.missingParts[message.objectName] === true

                TextArea {
                    id: message
                    objectName: "messageInput"
                    maximumLength: view.longestText
                    Accessible.name: Texts.get("air.prompt.TabMessage")
                    onTextChanged: if (messageField.missing) view.recheckMarks()
                }
            }

            CheckBox {
                objectName: "internalWO"
                visible: !view.isClient
                text: Texts.get("air.prompt.InternalWorkOrderChoice")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                onToggled: view.isInternal = checked
            }

            LabelledField {
                visible: !view.isClient && !view.isInternal
                label: Texts.get("prompt.InternalNote")

                TextArea {
                    objectName: "internalNoteInput"
                    minimumLines: 2
                    maximumLength: view.longestText
                    Accessible.name: Texts.get("prompt.InternalNote")
                }
            }
        }

        ShadowContainer {
            visible: view.isComposing
            spacing: 0

            SelectionList {
                id: priorities
                objectName: "prioritiesList"
                visible: count > 0
                icon: IconText.flag
                title: Texts.get("air.prompt.Priority")
                useSubtitle: true
            }

            DatePickerButton {
                objectName: "dueDatePicker"
                icon: IconText.clockOutline
                title: Texts.get("air.prompt.DueDate")
                displayMode: "dateAndTime"

                DividerLine { visible: priorities.visible }
            }
        }

        MessageTypePicker {
            id: types
            mandatory: true
            missing: view.missingParts[types.objectName] === true
            onMessageTypeSelected: view.changeMessageTypes()
        }

        RecipientPicker {
            objectName: "clientContactsGroup"
            buttonName: "clientContactsButton"
            calloutBackKey: PopUp.PassOn
            visible: view.showsClientContacts
            isClient: view.isClient
            title: Texts.get("air.prompt.ClientRecipients") + (view.isClient ? "" : "\u00a0*")
            missing: view.missingParts[objectName] === true
            onContactSelected: view.selectDivisionUplineContacts()
        }

        RecipientPicker {
            objectName: "hrContactsGroup"
            buttonName: "spContactButton"
            calloutBackKey: PopUp.PassOn
            visible: view.isComposing && !view.isClient
            title: Texts.get("air.prompt.ProviderRecipients")
        }

        QuestionBlocks {}

        FileAttachmentGroup {
            visible: view.isComposing && canAttach
            isClient: view.isClient
            isInternal: view.isInternal
        }
    }
}
