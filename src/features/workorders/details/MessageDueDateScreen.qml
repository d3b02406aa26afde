import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

MessageDueDateView {
    id: view
    retained: true
    actionBar: ActionBar {
        title: Texts.get("air.prompt.DueDate")
        navigation: BackButton { onClicked: view.goBack() }
    }

    FormScroller {
        anchors.fill: parent
        maximumContentWidth: Theme.readingWidth

        ShadowContainer {
            padding: Theme.spaceSmall

            SpinnerListContainer {
                Layout.fillWidth: true

                DateSpinner {
                    objectName: "dateSpinner"
                    anchors.fill: parent
                    displayMode: "dateAndTime"
                }
            }
        }

        LabelledField {
            label: Texts.get("air.prompt.ReasonForChange")

            TextArea {
                objectName: "reason"
                minimumLines: 3
                maximumLength: view.longestReason
                Accessible.name: Texts.get("air.prompt.ReasonForChange")
            }
        }

        Button {
            objectName: "saveButton"
            text: Texts.get("air.prompt.SaveDueDate")
            Layout.fillWidth: true
            onClicked: view.save()
        }
    }

    UpdateErrorDialog {}
}
