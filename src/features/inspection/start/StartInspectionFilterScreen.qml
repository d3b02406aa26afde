pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ui

StartInspectionFilterView {
    id: view

    // The button whose choices the panel shows.
    property Choice currentFilter: sublocationFilter

    component Choice: FilterButton {
        id: choice

        signal chosen(index: int)

        implicitHeight: 60
        onClicked: {
            view.currentFilter = choice
            choicePanel.open(choice)
        }
    }

    retained: true
    actionBar: ActionBar {
        title: Texts.get("air.inspection.StartPlace")
        navigation: BackButton { onClicked: view.goBack() }
    }

    FormScroller {
        anchors.fill: parent

        ColumnLayout {
            spacing: Theme.spaceTiny

            Label {
                text: view.locationName
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Layout.fillWidth: true
            }

            Label {
                text: Texts.get("air.inspection.StartPlaceHint")
                color: Theme.secondaryText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        ShadowContainer {
            spacing: 0

            Choice {
                id: sublocationFilter
                objectName: "sublocationFilter"
                title: Texts.get("prompt.Sublocation")
                icon: IconText.location
                dataProvider: view.sublocations
                selectedIndex: view.sublocationIndex
                onChosen: index => view.chooseSublocation(index)
            }

            DividerLine {}

            Choice {
                objectName: "sectionFilter"
                title: Texts.get("prompt.Section")
                icon: IconText.pie
                dataProvider: view.sections
                selectedIndex: view.sectionIndex
                onChosen: index => view.chooseSection(index)
            }

            DividerLine {}

            Choice {
                objectName: "areaFilter"
                title: Texts.get("prompt.Area")
                icon: IconText.world
                dataProvider: view.areas
                selectedIndex: view.areaIndex
                onChosen: index => view.chooseArea(index)
            }
        }

        Button {
            objectName: "scanButton"
            text: Texts.get("air.camera.ScanCode")
            glyph: IconText.barcode
            variant: Button.Hollow
            Layout.fillWidth: true
            onClicked: view.scan()
        }

        Button {
            objectName: "nextButton"
            text: Texts.get("air.inspection.Next")
            Layout.fillWidth: true
            onClicked: view.next()
        }

        Button {
            objectName: "skipLink"
            text: Texts.get("air.inspection.Skip")
            variant: Button.Plain
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.spaceSmall
            onClicked: view.skip()
        }
    }

    SidePanel {
        id: choicePanel
        objectName: "choicePanel"
        title: view.currentFilter.title
        calloutWidth: view.width - 36
        calloutHeight: 350
        onAboutToOpen: filterList.ensureIndexIsVisible(view.currentFilter.selectedIndex)

        actions: Button {
            objectName: "closeButton"
            text: Texts.get("air.prompt.Done")
            variant: Button.Plain
            onClicked: choicePanel.close()
        }

        RowList {
            id: filterList
            objectName: "filterList"
            anchors.fill: parent
            model: view.currentFilter.labels

            delegate: ItemRenderer {
                required property int index
                required property string modelData

                text: modelData
                horizontalPadding: Theme.space
                drawTop: false
                highlighted: index === view.currentFilter.selectedIndex
                onClicked: {
                    choicePanel.close()
                    view.currentFilter.chosen(index)
                }
            }
        }
    }
}
