pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Dashboard
import Vadezod.Ui

Dashboard {
    id: view

    readonly property int dashboardPadding: ScreenFacts.isTablet ? 50 : ScreenFacts.hasScreenNotch ? 20 : 10

    retained: true
    actionBar: ActionBar {
        title: Texts.get("air.prompt.Dashboard")
        actions: ActionButton {
            objectName: "logoutButton"
            glyph: IconText.logout
            text: Texts.get("air.prompt.LogOut")
            onClicked: view.logOut()
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: view.dashboardPadding
        columns: ScreenFacts.isTablet && !ScreenFacts.isPortrait ? 2 : 1
        columnSpacing: view.dashboardPadding
        rowSpacing: view.dashboardPadding

        DashboardCard {
            objectName: "workOrderCard"
            emptyText: Texts.get("air.prompt.NoWorkOrders")
            button {
                objectName: "workOrderButton"
                iconLabel: IconText.workOrders
                text: Texts.get("air.prompt.WorkOrders")
                onClicked: view.openWorkOrders()
            }
            strip {
                objectName: "workOrderList"
                model: view.currentMessages
                delegate: WorkOrderDashboardItemRenderer { onClicked: view.openWorkOrder(messageID) }
            }
            shortcut {
                objectName: "newWorkOrderButton"
                glyph: IconText.createMessage
                text: Texts.get("air.prompt.NewWorkOrder")
                onClicked: view.newWorkOrder()
            }
        }

        DashboardCard {
            objectName: "inspectionCard"
            emptyText: Texts.get("air.prompt.FavoritesAppearHere")
            button {
                objectName: "inspectionButton"
                iconLabel: IconText.inspections
                text: Texts.get("air.prompt.Inspections")
                onClicked: view.openServiceLocations()
            }
            strip {
                objectName: "inspectionList"
                model: view.serviceLocations
                delegate: ServiceLocationDashboardItemRenderer { onClicked: view.openServiceLocation(serviceLocationID) }
            }
            shortcut {
                objectName: "savedInspectionsButton"
                glyph: IconText.save
                text: Texts.get("air.prompt.SavedInspections")
                onClicked: view.openSavedInspections()
            }
        }
    }
}
