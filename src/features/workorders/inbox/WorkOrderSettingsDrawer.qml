import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

// The inbox and notification settings. It loads them when it opens and applies them when it closes.
SidePanel {
    id: panel

    objectName: "settingsDrawer"
    title: Texts.get("air.prompt.Settings")
    calloutWidth: 400
    calloutHeight: ScreenFacts.windowSize.height
    actions: Button {
        objectName: "doneButton"
        variant: Button.Plain
        text: Texts.get("air.prompt.Done")
        onClicked: panel.close()
    }
    onAboutToOpen: {
        group.initializeDrawerContent()
        notifications.load()
    }
    onClosed: {
        notifications.save()
        group.applyAllSettings()
    }

    WorkOrderSettingsGroup {
        id: group
        anchors.fill: parent

        FormScroller {
            objectName: "settingsGroup"
            anchors.fill: parent
            padding: 0
            topPadding: Theme.spaceSmall
            bottomPadding: Theme.space
            spacing: 0

            SectionHeading { text: Texts.get("air.prompt.Inbox"); leftPadding: Theme.space; bottomPadding: Theme.spaceTiny }

            SelectionList {
                objectName: "sortBy"
                icon: IconText.sort
                title: Texts.get("air.prompt.SortBy")
                useSubtitle: true
                dataProvider: group.sortOptions
                selectedIndex: group.sortType
                onChange: group.sortType = selectedIndex
            }

            SelectionList {
                objectName: "messagesPerPage"
                icon: IconText.list
                title: Texts.get("air.prompt.WorkOrdersPerPage")
                useSubtitle: true
                dataProvider: group.pageSizes
                selectedIndex: group.numMessagesIdx
                onChange: group.numMessagesIdx = selectedIndex
            }

            DividerLine { Layout.topMargin: Theme.spaceSmall; Layout.bottomMargin: Theme.spaceSmall }

            SectionHeading { text: Texts.get("air.prompt.Notifications"); leftPadding: Theme.space }

            Switch {
                objectName: "notificationToggle"
                text: Texts.get("air.prompt.NotifyOnThisDevice")
                checked: group.pushEnabled
                horizontalPadding: Theme.space
                Layout.fillWidth: true
                onToggled: group.pushEnabled = checked
            }

            NotificationSettingsGroup {
                id: notifications
                Layout.fillWidth: true
                Layout.leftMargin: Theme.space
                Layout.rightMargin: Theme.space
                onSettingsSaved: panel.close()
                onSettingsError: panel.close()
            }
        }
    }
}
