import QtQuick
import Vadezod.Inspection
import Vadezod.Ui

// The action bar of a RatedItemsView. It holds the button that commits, which must stay while the other bars hide.
ActionBar {
    id: bar

    required property RatedItemsView view

    navigation: BackButton { onClicked: bar.view.goBack() }

    actions: ActionButton {
        objectName: "addDetailsButton"
        text: Texts.get("air.services.Save")
        onClicked: bar.view.addDetails()
        Accessible.name: Texts.get("air.services.SaveDetails")
    }
}
