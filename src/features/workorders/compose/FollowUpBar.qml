import QtQuick
import Vadezod.Ui
import Vadezod.WorkOrders

// The action bar of a reply or a forward.
ActionBar {
    id: bar

    required property FollowUpView form

    navigation: BackButton { onClicked: bar.form.goBack() }
    actions: ActionButton {
        objectName: "sendButton"
        enabled: bar.form.isLoaded
        glyph: IconText.send
        text: Texts.get("air.prompt.Send")
        onClicked: bar.form.send()
    }
}
