pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.WorkOrders

WorkOrderAdvancedSearchView {
    id: view

    actionBar: ActionBar {
        title: Texts.get("air.prompt.AdvancedSearch")
        navigation: BackButton { onClicked: view.goBack() }
        actions: ActionButton {
            objectName: "searchButton"
            enabled: searchGroup.visible
            glyph: ScreenFacts.isTablet ? "" : IconText.search
            text: Texts.get("prompt.Search")
            onClicked: view.search()
        }
    }

    Component {
        id: box

        CheckBox {
            required property string name
            required text

            objectName: name
            checked: true
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onToggled: view.tick(name, checked)
        }
    }

    FormScroller {
        id: searchGroup
        objectName: "searchGroup"
        anchors.fill: parent
        visible: view.choiceLists.count > 0

        Button {
            objectName: "lastSearchButton"
            visible: view.hasPreviousSearch
            variant: Button.Hollow
            glyph: IconText.clockOutline
            text: Texts.get("air.prompt.ShowLastSearch")
            Layout.fillWidth: true
            onClicked: view.showLastSearch()
        }

        TitledContainer {
            icon: IconText.search
            title: Texts.get("air.prompt.SearchFor")
            padding: Theme.space
            paddingBottom: Theme.spaceTiny
            spacing: Theme.spaceTiny

            TextInputField {
                objectName: "searchText"
                placeholderText: Texts.get("air.prompt.WordsOrNumber")
                EnterKey.type: Qt.EnterKeySearch
                onTextChanged: view.searchText = text
                onAccepted: view.search()
            }

            GridLayout {
                columns: ScreenFacts.isTablet ? 3 : 1
                rowSpacing: 0

                Repeater { model: view.textBoxes; delegate: box }
            }
        }

        TitledContainer {
            icon: IconText.filter
            title: Texts.get("air.prompt.NarrowDownBy")
            spacing: 0

            SelectionList {
                objectName: "inboxTypeSpinner"
                title: Texts.get("air.prompt.Folder")
                useSubtitle: true
                dataProvider: view.inboxTypes
                onChange: view.inboxType = selectedIndex
            }

            Repeater {
                model: view.choiceLists

                delegate: SelectionList {
                    required property string name
                    required property var labels
                    required title

                    objectName: name
                    useSubtitle: true
                    dataProvider: labels
                    onChange: view.choose(name, selectedIndex)

                    DividerLine {}
                }
            }
        }

        TitledContainer {
            icon: IconText.author
            title: Texts.get("air.prompt.Origin")
            padding: Theme.space
            paddingTop: Theme.spaceTiny
            paddingBottom: Theme.spaceTiny

            GridLayout {
                columns: ScreenFacts.isTablet ? 3 : 1
                rowSpacing: 0

                Repeater { model: view.originBoxes; delegate: box }
            }
        }
    }
}
