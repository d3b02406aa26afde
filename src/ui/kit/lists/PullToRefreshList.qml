import QtQuick
import Vadezod.Ui

PullToRefreshListBase {
    id: root

    property alias list: list
    property alias model: list.model
    property alias delegate: list.delegate
    property alias selectedIndex: list.currentIndex
    // Items that scroll along below the last row, such as a load-more row.
    property alias footer: footerGroup.data

    function ensureIndexIsVisible(index: int) {
        list.ensureIndexIsVisible(index)
    }

    clip: true
    onScrollRequested: position => {
        list.forceLayout()
        list.contentY = list.originY + Math.min(position, Math.max(0, list.contentHeight - list.height))
    }

    component Prompt: Label {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.secondaryText
        font.pixelSize: Theme.fontSmall
    }

    Item {
        id: loadingGroup
        objectName: "loadingGroup"
        width: parent.width
        height: root.loading ? 60 : 0
        visible: height > 0
        clip: true

        Behavior on height { NumberAnimation { duration: Theme.durationShort; easing.type: Easing.OutCubic } }

        // This and the prompt of a pull are made when they first show, and kept: a list comes up sooner without them.
        Loader {
            anchors.centerIn: parent
            active: loadingGroup.visible || item !== null

            sourceComponent: Row {
                spacing: Theme.spaceSmall

                BusySpinner {}
                Prompt { text: Texts.get("air.prompt.Refreshing") }
            }
        }
    }

    // What a pull shows: it follows the pull through the bindings below, since what a loader makes sees nothing of
    // the file around it.
    component PullPrompt: Row {
        id: prompt

        property bool armed
        property bool pulled

        spacing: Theme.spaceSmall

        Icon {
            objectName: "arrowImage"
            anchors.verticalCenter: parent.verticalCenter
            text: IconText.arrowDown
            color: Theme.primary
            rotation: prompt.armed ? 180 : 0

            Behavior on rotation {
                enabled: prompt.pulled
                NumberAnimation { duration: Theme.durationShort }
            }
        }

        Prompt {
            objectName: "loadText"
            text: prompt.armed ? Texts.get("air.prompt.ReleaseToRefresh") : Texts.get("air.prompt.PullDownToRefresh")
        }
    }

    Loader {
        id: pullingGroup
        objectName: "pullingGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -root.scrollPosition - height
        height: 60
        visible: root.pulled
        opacity: root.pulled ? 1 : 0
        active: visible || item !== null
        sourceComponent: PullPrompt {}

        Behavior on opacity { NumberAnimation { duration: Theme.durationShort } }
    }

    Binding { target: pullingGroup.item; property: "armed"; value: root.armed; when: pullingGroup.item !== null }
    Binding { target: pullingGroup.item; property: "pulled"; value: root.pulled; when: pullingGroup.item !== null }

    RowList {
        id: list

        readonly property real position: contentY - originY

        y: loadingGroup.height
        width: parent.width
        height: parent.height - y
        onPositionChanged: root.track(position)
        onDragEnded: root.release()
        footer: Item { height: childrenRect.height }
    }

    // Not the list's own footer, which Qt 6.4 cannot create from a file whose components are bound.
    Column {
        id: footerGroup
        parent: list.footerItem
        width: list.width
    }
}
