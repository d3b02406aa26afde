import QtQuick
import Vadezod.Ui

// The panel of a report's filter: the `rows` of a FilterForm, and a button that clears them.
SidePanel {
    id: panel

    property alias rows: form.content

    signal cleared

    objectName: "filterPanel"
    title: Texts.get("air.prompt.Filters")
    calloutWidth: Math.min(parent.width - 16, 500)
    calloutHeight: Theme.actionBarHeight + form.contentHeight + form.anchors.bottomMargin

    actions: Button {
        objectName: "doneButton"
        visible: !ScreenFacts.isTablet
        variant: Button.Plain
        text: Texts.get("air.prompt.Done")
        onClicked: panel.close()
    }

    FilterForm {
        id: form
        anchors.bottomMargin: clearButton.visible ? clearButton.height + Theme.space + Theme.spaceSmall : 0
    }

    Button {
        id: clearButton
        objectName: "clearBtn"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.space
        visible: !form.showsSecondPage
        variant: Button.Hollow
        text: Texts.get("air.prompt.ClearFilters")
        onClicked: panel.cleared()
    }
}
