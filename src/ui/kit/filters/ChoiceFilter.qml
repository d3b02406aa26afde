import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

ChoiceFilterBase {
    id: filter

    property string title
    property string icon
    property var labels: []

    signal clicked

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: filter.width

        SelectionList {
            visible: !ScreenFacts.isTablet
            useSubtitle: true
            title: filter.title
            icon: filter.icon
            dataProvider: filter.labels
            selectedIndex: filter.selectedIndex
            onChange: filter.choose(selectedIndex)
        }

        FilterButton {
            visible: ScreenFacts.isTablet
            title: filter.title
            icon: filter.icon
            dataProvider: filter.labels
            selectedIndex: filter.selectedIndex
            onClicked: filter.clicked()
        }
    }
}
