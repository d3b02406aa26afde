pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Locations
import Vadezod.Ui
import Vadezod.Upload

InspectionsTabBase {
    id: tab

    onDeletionSettled: {
        savedList.closeDrawers()
        notUploadedList.closeDrawers()
    }

    // As tall as its rows, and without a clip, so that a delete button may reach over the padding of the card.
    component EntryList: SwipeToDeleteList {
        visible: count > 0
        interactive: false
        clip: false
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(1, contentHeight)
    }

    component Placeholder: Label {
        padding: Theme.spaceMedium
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    FormScroller {
        anchors.fill: parent
        spacing: Theme.spaceLarge

        TitledContainer {
            objectName: "savedListContainer"
            icon: IconText.save
            title: Texts.get("air.prompt.SavedInspections")
            subTitle: tab.savedInspections.count > 0 ? Texts.get("air.prompt.SavedInspectionsHint") : ""
            paddingTop: Theme.radius
            paddingBottom: Theme.radius

            EntryList {
                id: savedList
                objectName: "savedList"
                model: tab.savedInspections
                delegate: SavedInspectionItemRenderer {
                    showDisclosure: true
                    deleteTopOverhang: index === 0 ? Theme.radius : 0
                    deleteBottomOverhang: index === savedList.count - 1 ? Theme.radius : 0
                    onItemSelected: tab.openSaved(index)
                    onDeleteClicked: tab.deleteSaved(index)
                }
            }

            Placeholder { visible: savedList.count === 0; text: Texts.get("air.prompt.NoSavedInspections") }
        }

        TitledContainer {
            objectName: "finishedInspectionContainer"
            icon: IconText.cloudUpload
            title: Texts.get("air.prompt.NotUploadedInspections")
            subTitle: tab.notUploadedInspections.count > 0 ? Texts.get("air.prompt.NotUploadedInspectionsHint") : ""
            paddingTop: Theme.radius
            paddingBottom: Theme.radius
            spacing: Theme.spaceSmall
            header: T.AbstractButton {
                objectName: "uploadHeading"
                anchors.fill: parent
                focusPolicy: Qt.NoFocus
                Accessible.ignored: true
                onClicked: tab.uploadQueue()
            }

            EntryList {
                id: notUploadedList
                objectName: "notUploadedList"
                model: tab.notUploadedInspections
                delegate: SavedInspectionItemRenderer {
                    showsPress: false
                    deleteTopOverhang: index === 0 ? Theme.radius : 0
                    onDeleteClicked: tab.deleteNotUploaded(index)
                }
            }

            Button {
                objectName: "uploadButton"
                visible: notUploadedList.count > 0
                glyph: IconText.cloudUpload
                text: Texts.get("air.prompt.UploadAll")
                spacing: Theme.spaceSmall
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceSmall
                Layout.rightMargin: Theme.spaceSmall
                onClicked: tab.uploadQueue()
            }

            Placeholder { visible: notUploadedList.count === 0; text: Texts.get("air.prompt.NothingToUpload") }
        }
    }

    InspectionUploadDialog {
        objectName: "uploadDialog"
        onClosed: tab.readLists()
    }
}
