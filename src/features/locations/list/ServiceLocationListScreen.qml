pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vadezod.Locations
import Vadezod.Ui

ServiceLocationListView {
    id: view

    readonly property bool showsInspections: mode === ServiceLocationListView.Inspections

    retained: true
    actionBar: ActionBar {
        title: Texts.get("air.prompt.ServiceLocations")
        navigation: [
            BackButton {
                visible: view.showsBackButton
                onClicked: view.goBack()
            },
            ActionButton {
                objectName: "logoutButton"
                visible: view.isHomeView
                glyph: IconText.logout
                text: Texts.get("air.prompt.LogOut")
                onClicked: view.logOut()
            }
        ]
        actions: ActionButton {
            objectName: "searchButton"
            visible: view.mode === ServiceLocationListView.Download
            enabled: !view.isFetchingSLs
            glyph: IconText.search
            text: Texts.get("prompt.Search")
            onClicked: view.startSearch()
        }
    }

    Row {
        id: tabs

        SelectableTabButton {
            objectName: "slBtn"
            width: view.width / 2
            horizontalPadding: Theme.spaceSmall
            checkable: false
            selected: !view.showsInspections
            glyph: IconText.location
            text: Texts.get("air.prompt.Locations")
            onClicked: view.showLocations()
        }

        SelectableTabButton {
            objectName: "savedBtn"
            width: view.width / 2
            horizontalPadding: Theme.spaceSmall
            checkable: false
            selected: view.showsInspections
            glyph: IconText.inspections
            text: Texts.get("air.prompt.Inspections")
            onClicked: view.showInspections()
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: tabs.height
        visible: !view.showsInspections

        Rectangle {
            id: searchGroup

            readonly property bool isOpen: view.mode === ServiceLocationListView.Search
            property bool hasOpened

            width: parent.width
            height: isOpen ? Theme.touchTarget + 2 * Theme.spaceSmall : 0
            visible: isOpen || height > 0
            clip: true
            color: Theme.surface
            onIsOpenChanged: hasOpened = hasOpened || isOpen

            Behavior on height { NumberAnimation { duration: Theme.durationShort; easing.type: Easing.OutCubic } }

            // Made when the search first opens, and kept: the list of locations comes up sooner without it.
            Repeater {
                model: searchGroup.hasOpened ? 1 : 0

                RowLayout {
                    x: Theme.spaceMedium
                    y: searchGroup.height - height - Theme.spaceSmall
                    width: searchGroup.width - x
                    spacing: 0

                    Connections {
                        target: searchGroup

                        function onIsOpenChanged() { searchGroup.isOpen ? searchBar.forceActiveFocus() : searchBar.focus = false }
                    }

                    Component.onCompleted: searchBar.forceActiveFocus()

                    SearchField {
                        id: searchBar
                        objectName: "searchBar"
                        enabled: !view.isFetchingSLs
                        text: view.serviceLocations.searchText
                        onTextEdited: view.serviceLocations.searchText = text
                        onActiveFocusChanged: if (!activeFocus) view.endEmptySearch()
                    }

                    Button {
                        objectName: "cancelSearchButton"
                        variant: Button.Plain
                        horizontalPadding: Theme.spaceMedium
                        text: Texts.get("flex.prompt.Cancel")
                        onClicked: view.endSearch()
                    }
                }
            }

            DividerLine { anchors.bottom: parent.bottom }
        }

        QuickScrollList {
            id: locationList
            objectName: "locationList"
            anchors.fill: parent
            anchors.topMargin: searchGroup.height
            dataProvider: view.serviceLocations
            loading: view.isFetchingSLs
            onChange: index => view.pick(index)
            onRefresh: view.refresh()
        }

        // Made only while there is nothing to show.
        Repeater {
            model: view.serviceLocations.rows.count === 0 && !view.isFetchingSLs ? 1 : 0

            EmptyState {
                readonly property bool isSearch: view.serviceLocations.searchText !== ""

                objectName: "noLocations"
                anchors.centerIn: locationList
                glyph: isSearch ? IconText.search : IconText.locationOutline
                title: isSearch ? Texts.get("air.prompt.NoMatchingLocations") : Texts.get("air.prompt.NoLocations")
                hint: isSearch ? "" : Texts.get("air.prompt.NoLocationsHint")
            }
        }

        InputShield {
            objectName: "busyMask"
            anchors.fill: locationList
            visible: view.isFetchingSLs
        }
    }

    // Made when it is first shown, and kept: the list of locations comes up sooner without it. It is loaded from its
    // file, since a loader cannot make the bound components that this file declares.
    Loader {
        anchors.fill: parent
        anchors.topMargin: tabs.height
        active: view.showsInspections || item !== null
        visible: view.showsInspections
        source: "InspectionsTab.qml"
        onLoaded: item.objectName = "inspectionsTab"
    }
}
