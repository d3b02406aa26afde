import QtQuick
import Vadezod.Inspection
import Vadezod.Ui

ServicesView {
    id: screen

    // Tablets keep the button bar at the top. On a phone it lies under the thumb, and slides away with the tab bar.
    property real buttonBarShare: barsShown ? 1 : 0
    readonly property real calloutWidth: Math.min(width - 16, 500)

    retained: true
    bottomBar: ScreenFacts.isTablet ? null : buttonBar
    actionBar: RatedItemsBar { view: screen; title: Texts.get("prompt.Services") }
    onServiceFound: row => list.positionViewAtIndex(row, ListView.Beginning)

    Behavior on buttonBarShare { NumberAnimation { duration: Theme.durationShort; easing.type: Easing.OutCubic } }

    BreadcrumbStrip {
        id: breadcrumbs
        y: ScreenFacts.isTablet ? buttonBar.height : 0
        width: parent.width
        model: screen.filter.breadcrumbs
        onDeleteClicked: row => screen.removeBreadcrumb(row)
    }

    RatedItemList {
        id: list

        property real position
        // From a drag to the end of its flick: a wheel moves the list too, but the bars follow only the touch.
        property bool touched

        y: breadcrumbs.y + breadcrumbs.height
        width: parent.width
        height: (ScreenFacts.isTablet ? parent.height : buttonBar.y) - y
        bottomMargin: Theme.spaceSmall
        view: screen
        onDraggingVerticallyChanged: touched = touched || draggingVertically
        onMovementEnded: touched = false
        onContentYChanged: {
            const from = position
            position = contentY - originY
            if (touched)
                screen.scrolled(from, position, contentHeight - height)
        }
    }

    EmptyState {
        objectName: "noServices"
        anchors.centerIn: list
        visible: list.count === 0
        glyph: IconText.filter
        title: Texts.get("air.services.NoServices")
        hint: screen.filter.requiredOnlyHidesAll ? Texts.get("air.services.OnlyRequiredHidesAll", [Texts.get("air.services.OnlyRequired")])
                                                 : Texts.get("air.services.NoServicesHint")
    }

    Rectangle {
        id: buttonBar
        objectName: "buttonBar"
        y: ScreenFacts.isTablet ? 0 : parent.height - Math.round(height * screen.buttonBarShare)
        width: parent.width
        height: Theme.touchTarget
        visible: screen.buttonBarShare > 0
        color: Theme.surface

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            ServiceTool {
                id: filterButton
                objectName: "filterButton"
                glyph: IconText.filter
                text: Texts.get("air.services.Filter")
                selected: filterPanel.isOpen
                onChange: if (selected) filterPanel.open()
            }

            ServiceTool {
                id: searchButton
                objectName: "searchButton"
                glyph: IconText.search
                text: Texts.get("prompt.Search")
                selected: searchDropDown.isOpen
                onChange: if (selected) searchDropDown.open(searchButton)
            }

            ServiceTool {
                id: markAllButton
                objectName: "markAllButton"
                glyph: IconText.checkbox
                text: Texts.get("air.services.MarkAll")
                selected: markAllPanel.isOpen
                onChange: if (selected) markAllPanel.open()
            }
        }

        DividerLine { y: ScreenFacts.isTablet ? parent.height - height : 0 }
    }

    SidePanel {
        id: filterPanel
        objectName: "filterPanel"
        title: ScreenFacts.isTablet ? "" : Texts.get("air.services.Filter")
        anchorItem: filterButton
        enableSlideToOpen: true
        calloutWidth: screen.calloutWidth
        calloutHeight: filterForm.implicitHeight

        actions: Button {
            objectName: "doneButton"
            variant: Button.Plain
            text: Texts.get("air.prompt.Done")
            onClicked: filterPanel.close()
        }

        ServiceFilterForm { id: filterForm; anchors.fill: parent; view: screen }
    }

    SidePanel {
        id: markAllPanel
        objectName: "markAllPanel"
        title: ScreenFacts.isTablet ? "" : Texts.get("air.services.MarkAll")
        anchorItem: markAllButton
        openFromRight: true
        enableSlideToOpen: true
        calloutWidth: screen.calloutWidth
        calloutHeight: Math.min(markAll.implicitHeight, 550)

        actions: Button {
            objectName: "cancelMarkAllButton"
            variant: Button.Plain
            text: Texts.get("flex.prompt.Cancel")
            onClicked: markAllPanel.close()
        }

        MarkAllDrawer { id: markAll; anchors.fill: parent; view: screen }
    }

    ServiceSearchDropDown {
        id: searchDropDown
        objectName: "searchDropDown"
        bodyWidth: screen.calloutWidth
        view: screen
    }
}
