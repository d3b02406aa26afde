pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Reports
import Vadezod.Ui

// The pages of a ScorePagesView, swiped one at a time, above their dots.
Item {
    id: root

    required property ScorePagesView view
    property Component ownPage

    // Not a Loader, which refuses bound components in Qt 6.4. Delegates outlive a view that ends together with the
    // one around it, so a page is dropped first, and no other is made when its `page` turns null.
    component PageHolder: Repeater {
        Component.onDestruction: model = 0
    }

    ListView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        anchors.bottomMargin: indicator.visible ? indicator.height + Theme.spaceMedium : 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        displayMarginBeginning: 2 * width
        displayMarginEnd: 2 * width
        clip: true
        model: root.view.pages
        onContentXChanged: root.view.scrollHandler(Math.round(contentX - originX))

        delegate: Item {
            id: slot

            required property ScorePage page

            width: pages.width
            height: pages.height

            PageHolder { model: slot.page ? 0 : 1; delegate: root.ownPage }

            PageHolder {
                model: slot.page ? 1 : 0

                AverageInspectionScoreReport { anchors.fill: parent; page: slot.page }
            }
        }
    }

    PageIndicator {
        id: indicator
        anchors { bottom: parent.bottom; bottomMargin: Theme.spaceMedium; horizontalCenter: parent.horizontalCenter }
        numPages: root.view.pages.count
        index: root.view.pageIndex
        diameter: root.view.dotDiameter
        gap: 6
    }
}
