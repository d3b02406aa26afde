pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The content of a filter's SidePanel: the column of ChoiceFilters, DateFilters and other rows that it declares. On a
// phone they open in place; on a tablet each slides over to a second page.
Item {
    id: form

    default property alias content: filterGroup.content
    // The height of the page that shows, which the callout of a tablet takes up to its largest height.
    readonly property real contentHeight: showsSecondPage ? secondPageHeight : filterGroup.contentHeight
    readonly property real secondPageHeight: secondPageHeader.implicitHeight
                                             + (filterList.visible ? filterList.contentHeight : dateBox.implicitHeight)
    property ChoiceFilter currentFilter
    property DateFilter currentDateFilter
    property bool showsSecondPage

    function editChoice(filter: ChoiceFilter) {
        currentFilter = filter
        currentDateFilter = null
        filterList.positionViewAtIndex(filter.selectedIndex, ListView.Center)
        showsSecondPage = true
    }

    function editDate(filter: DateFilter) {
        currentFilter = null
        currentDateFilter = filter
        datePicker.selectedDate = filter.selectedDate
        showsSecondPage = true
    }

    // Returns to the first page with a row of the list or, for a date, with the date.
    function finish(index: int, date: var) {
        showsSecondPage = false
        if (currentFilter)
            currentFilter.choose(index)
        else
            currentDateFilter.chosen(date)
    }

    anchors.fill: parent
    clip: true
    onVisibleChanged: showsSecondPage = false

    Component.onCompleted: {
        for (let index = 0; index < content.length; ++index) {
            const row = content[index]
            if (row instanceof ChoiceFilter)
                row.clicked.connect(() => editChoice(row))
            else if (row instanceof DateFilter)
                row.clicked.connect(() => editDate(row))
        }
    }

    FormScroller {
        id: filterGroup

        property real shift: form.showsSecondPage ? 1 : 0

        objectName: "filterGroup"
        x: -shift * width
        width: form.width
        height: form.height
        visible: shift < 1
        padding: 0
        topPadding: Theme.spaceSmall
        bottomPadding: Theme.spaceSmall
        spacing: Theme.spaceSmall

        Behavior on shift { NumberAnimation { duration: Theme.duration; easing.type: Easing.OutCubic } }
    }

    ColumnLayout {
        objectName: "listGroup"
        x: filterGroup.x + width
        width: form.width
        height: form.height
        visible: filterGroup.shift > 0
        spacing: 0

        RowLayout {
            id: secondPageHeader

            BackButton {
                objectName: "filterBackButton"
                color: Theme.primaryText
                onClicked: form.finish(form.currentFilter ? form.currentFilter.selectedIndex : 0, datePicker.selectedDate)
            }

            Label {
                text: form.currentFilter ? form.currentFilter.title : form.currentDateFilter ? form.currentDateFilter.title : ""
                font.bold: true
                Layout.fillWidth: true
            }

            Button {
                objectName: "filterClearButton"
                variant: Button.Plain
                text: Texts.get("air.prompt.Clear")
                onClicked: form.finish(0, new Date(NaN))
            }
        }

        RowList {
            id: filterList
            objectName: "filterList"
            visible: form.currentFilter !== null
            model: form.currentFilter ? form.currentFilter.labels : []
            Layout.fillWidth: true
            Layout.fillHeight: true

            delegate: ItemRenderer {
                required property int index
                required property string modelData

                text: modelData
                horizontalPadding: Theme.space
                highlighted: form.currentFilter !== null && index === form.currentFilter.selectedIndex
                onClicked: form.finish(index, null)
            }
        }

        Item {
            id: dateBox
            visible: !filterList.visible
            implicitHeight: dateWheels.implicitHeight + 2 * Theme.space
            Layout.fillWidth: true
            Layout.fillHeight: true

            SpinnerListContainer {
                id: dateWheels
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.space

                DateSpinner { id: datePicker; objectName: "datePicker"; anchors.fill: parent; displayMode: "date" }
            }
        }
    }
}
