import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A row of a FilterForm that offers `labels`. It only shows `selectedIndex`: change that on `chosen`.
ColumnLayout {
    id: filter

    property string title
    property string icon
    property var labels: []
    property int selectedIndex

    signal chosen(int index)
    signal clicked

    SelectionList {
        visible: !ScreenFacts.isTablet
        useSubtitle: true
        title: filter.title
        icon: filter.icon
        dataProvider: filter.labels
        selectedIndex: filter.selectedIndex
        onChange: filter.chosen(selectedIndex)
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
