pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ratings
import Vadezod.Ui

// Asks which services to mark, and with which rating of each scale.
Rectangle {
    id: panel

    required property ServicesView view
    readonly property MarkAllChoices choices: view.markAllChoices

    implicitHeight: scroller.implicitHeight + buttons.height
    color: Theme.background

    FormScroller {
        id: scroller
        width: parent.width
        height: buttons.y
        padding: Theme.spaceMedium
        bottomPadding: Theme.space

        LabelledField {
            label: Texts.get("air.services.MarkWhich")

            Repeater {
                // In the order of MarkContext.
                model: [
                    { name: "allButton", text: Texts.get("air.services.ContextAll") },
                    { name: "unratedButton", text: Texts.get("air.services.ContextUnrated") },
                    { name: "unselectedButton", text: Texts.get("air.services.ContextUnselected") }
                ]

                RadioButton {
                    required property int index
                    required property var modelData

                    objectName: modelData.name
                    text: modelData.text
                    wrapMode: Text.Wrap
                    checked: index === panel.choices.context
                    onClicked: panel.choices.context = index
                    Layout.fillWidth: true
                }
            }
        }

        Repeater {
            model: panel.choices.scales

            RatingSystemContainer {
                required property int index
                required title
                required ratings
                required selectedIndex

                objectName: "ratingSystem"
                onChange: position => panel.choices.choose(index, position)
            }
        }
    }

    PanelButtons {
        id: buttons

        Button {
            objectName: "clearAllButton"
            variant: Button.Hollow
            color: Theme.danger
            text: Texts.get("air.services.ClearAll")
            onClicked: panel.view.confirmClearAll()
            Layout.fillWidth: true
        }

        Button {
            objectName: "applyButton"
            text: Texts.get("air.services.Apply")
            onClicked: panel.view.applyMarkAll()
            Layout.fillWidth: true
        }
    }
}
