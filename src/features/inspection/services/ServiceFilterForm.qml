pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ui

// The filter's choices and its check box, above the buttons that clear it and scan a place.
Item {
    id: panel

    required property ServicesView view

    implicitHeight: form.contentHeight + form.anchors.bottomMargin

    FilterForm {
        id: form
        anchors.bottomMargin: buttons.visible ? buttons.height : 0

        Repeater {
            model: panel.view.filter.choices

            ChoiceFilter {
                id: choice

                required property int index
                required property string name
                required title
                required icon
                required labels
                required selectedIndex

                objectName: name
                onClicked: form.editChoice(choice)
                onChosen: position => panel.view.filter.choose(choice.index, position)
            }
        }

        DividerLine {}

        CheckBox {
            objectName: "filterSSA"
            text: Texts.get("air.services.OnlyRequired")
            wrapMode: Text.Wrap
            horizontalPadding: Theme.space
            spacing: Theme.spaceMedium
            checked: panel.view.filter.filterSSASelected
            onToggled: panel.view.filter.filterSSASelected = checked
            Layout.fillWidth: true
        }
    }

    PanelButtons {
        id: buttons
        visible: !form.showsSecondPage

        Button {
            objectName: "clearFilterButton"
            variant: Button.Hollow
            text: Texts.get("prompt.Clear")
            onClicked: panel.view.filter.clearFilter()
            Layout.fillWidth: true
        }

        Button {
            objectName: "scanButton"
            glyph: IconText.barcode
            text: Texts.get("air.services.Scan")
            onClicked: panel.view.scan()
            Layout.fillWidth: true
        }
    }
}
