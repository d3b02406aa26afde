import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

View {
    actionBar: ActionBar { title: "Choices" }

    FormScroller {
        anchors.fill: parent
        spacing: Theme.spaceSmall

        RowLayout {
            spacing: 0
            SelectableTabButton { text: "Locations"; selected: true; Layout.fillWidth: true }
            SelectableTabButton { text: "Inspections"; Layout.fillWidth: true }
        }
        RowLayout {
            spacing: Theme.space
            CheckBox { text: "On"; checked: true }
            CheckBox { text: "Off" }
            CheckBox { text: "Disabled"; checked: true; enabled: false }
        }
        CheckBox { text: "A label that is far too long for one line of a phone"; Layout.fillWidth: true }
        CheckBox { text: "A label that is far too long, and so is allowed to wrap"; wrapMode: Text.Wrap; Layout.fillWidth: true }
        RowLayout {
            spacing: Theme.space
            RadioButton { text: "Yes"; checked: true }
            RadioButton { text: "No" }
            RadioButton { text: "Disabled"; enabled: false }
        }
        RowLayout {
            spacing: Theme.space
            Switch { text: "On"; checked: true }
            Switch { text: "Disabled"; enabled: false }
        }
        RowLayout {
            spacing: -1
            SelectableButton { text: "All"; selected: true; hasShadow: true; topRightRadius: 0; bottomRightRadius: 0; Layout.fillWidth: true }
            SelectableButton { text: "Rated"; radius: 0; Layout.fillWidth: true }
            SelectableButton { text: "Unrated"; topLeftRadius: 0; bottomLeftRadius: 0; Layout.fillWidth: true }
        }
        DisclosureButton { text: "Past inspections" }
        DisclosureButton { text: "Disabled"; enabled: false }
        RowLayout {
            spacing: Theme.space
            TransparentButton { text: "Forgot password?" }
            TransparentButton { text: "Delete"; glyph: IconText.trash; iconOnly: true; color: Theme.danger }
            BusySpinner {}
        }
    }
}
