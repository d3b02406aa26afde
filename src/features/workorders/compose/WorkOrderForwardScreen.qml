import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

WorkOrderForwardView {
    id: view
    retained: true
    actionBar: FollowUpBar {
        form: view
        title: Texts.get("air.prompt.Forward")
    }

    FormScroller {
        anchors.fill: parent
        visible: view.isLoaded

        FollowUpHeading { form: view }

        MessageTypePicker { onMessageTypeSelected: view.selectMessageRecipients() }

        RecipientPicker {
            objectName: "clientContacts"
            buttonName: "clientContactsButton"
            title: Texts.get("air.prompt.ClientRecipients")
            isClient: view.isClient
            calloutBackKey: PopUp.PassOn
        }

        RecipientPicker {
            objectName: "spContacts"
            buttonName: "spContactsButton"
            title: Texts.get("air.prompt.ProviderRecipients")
            isClient: view.isClient
            calloutBackKey: PopUp.PassOn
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
