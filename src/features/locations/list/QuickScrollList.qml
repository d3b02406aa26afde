pragma ComponentBehavior: Bound

import QtQuick
import Vadezod.Locations
import Vadezod.Ui

// The locations, with an index bar beside them once they no longer fit.
Rectangle {
    id: root

    required property LocationList dataProvider
    property alias loading: pullToRefreshList.loading
    readonly property bool needsScroll: pullToRefreshList.list.contentHeight > pullToRefreshList.height

    signal change(int index)
    signal refresh

    implicitWidth: 300
    implicitHeight: 400
    color: needsScroll ? Theme.surface : "transparent"

    Connections {
        target: root.dataProvider

        function onSearchTextChanged() { pullToRefreshList.list.positionViewAtBeginning() }

        function onJumpRequested(index: int, letter: string) {
            const list = pullToRefreshList.list
            const before = list.contentY
            list.positionViewAtIndex(index, ListView.Beginning)
            if (list.contentY !== before) {
                letterFadeLabel.text = letter
                letterFade.restart()
            }
        }
    }

    PullToRefreshList {
        id: pullToRefreshList
        objectName: "pullToRefreshList"
        width: root.needsScroll ? quickScroll.x : root.width
        height: root.height
        list.opacity: loading ? Theme.disabledOpacity : 1
        model: root.dataProvider.rows
        onRefresh: root.refresh()

        delegate: Item {
            id: row

            required property int index
            required property string name
            required property string glyph

            width: ListView.view.width
            height: 52

            ServiceLocationItemRenderer {
                height: row.height
                visible: row.glyph === ""
                text: row.name
                highlighted: row.index === root.dataProvider.selectedIndex
                drawTop: row.index > 0
                onClicked: root.change(row.index)
            }

            // Made only in the few rows that head a section: the others come up sooner without it.
            Repeater {
                model: row.glyph !== "" ? 1 : 0

                HeaderItemRenderer {
                    width: row.width
                    height: row.height
                    icon: row.glyph
                    name: row.name
                    isFirst: row.index === 0
                }
            }
        }
    }

    MouseArea {
        id: quickScroll

        readonly property int labelCount: root.dataProvider.barLabels.length
        readonly property real labelHeight: (height - 2 * Theme.spaceTiny) / labelCount
        readonly property int labelUnderFinger: Math.max(0, Math.min(labelCount - 1, Math.floor((mouseY - Theme.spaceTiny) / labelHeight)))

        objectName: "quickScroll"
        anchors.right: parent.right
        width: 32
        height: root.height
        visible: root.needsScroll
        opacity: pullToRefreshList.list.opacity
        preventStealing: true
        onPressed: root.dataProvider.jumpToLabel(labelUnderFinger)
        onLabelUnderFingerChanged: if (pressed) root.dataProvider.jumpToLabel(labelUnderFinger)

        Rectangle { anchors.fill: parent; visible: quickScroll.pressed; color: Theme.primaryTint }
        Rectangle { width: Theme.hairline; height: parent.height; color: Theme.rowRule }

        // The star of the favourites heads the bar; the other labels are one text, laid out once, where a label each
        // took longer to make than the rows beside them.
        Icon {
            y: Theme.spaceTiny
            width: quickScroll.width
            height: quickScroll.labelHeight
            text: root.dataProvider.barLabels[0]
            size: Theme.fontTiny
            color: Theme.primaryText
            Accessible.ignored: true
        }

        IndexLetter {
            y: Theme.spaceTiny + quickScroll.labelHeight
            width: quickScroll.width
            text: root.dataProvider.barLetters
            lineHeightMode: Text.FixedHeight
            lineHeight: quickScroll.labelHeight
            color: Theme.primaryText
            font.pixelSize: Theme.fontTiny
        }
    }

    Rectangle {
        id: letterOverlay
        anchors.centerIn: pullToRefreshList
        width: 88
        height: width
        radius: Theme.radiusLarge
        color: Theme.primaryDark
        opacity: 0
        visible: opacity > 0

        IndexLetter {
            id: letterFadeLabel
            objectName: "letterFadeLabel"
            anchors.fill: parent
            color: Theme.inverseText
            // Large only while shown: a size of its own is a font of its own, which the start need not set up.
            font.pixelSize: letterOverlay.visible ? Theme.iconSizeLarge : Theme.fontTiny
        }

        SequentialAnimation {
            id: letterFade

            NumberAnimation { target: letterOverlay; property: "opacity"; to: 0.9; duration: 80 }
            NumberAnimation { target: letterOverlay; property: "opacity"; to: 0; duration: 800; easing.type: Easing.InQuint }
        }
    }

    component IndexLetter: Label {
        readonly property bool isGlyph: text === IconText.favorite

        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideNone
        font.family: isGlyph ? Theme.iconFontFamily : Theme.fontFamily
        font.bold: !isGlyph
        Accessible.ignored: true
    }
}
