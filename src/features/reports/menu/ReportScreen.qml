pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

ReportView {
    id: view

    readonly property int tileInset: 5

    retained: true

    actionBar: ActionBar {
        title: Texts.get("air.prompt.Reports")
        navigation: BackButton { onClicked: view.goBack() }
        actions: HomeButton {}
    }

    component Tile: ButtonWithIconLabel {
        id: tile

        width: view.tileSize.width
        height: view.tileSize.height
        topInset: view.tileInset
        leftInset: view.tileInset
        rightInset: view.tileInset
        bottomInset: view.tileInset
        vertical: true
        reservedLines: 2

        Shadow { z: -2; anchors.margins: view.tileInset - 12 }
    }

    component SettingsCard: TitledContainer {
        spacing: 0
        paddingTop: Theme.spaceTiny
        paddingBottom: Theme.spaceTiny
        Layout.leftMargin: view.tileInset
        Layout.rightMargin: view.tileInset
    }

    FormScroller {
        anchors.fill: parent
        padding: 11
        bottomPadding: Theme.spaceLarge
        maximumContentWidth: view.tileColumns * view.tileSize.width

        Label {
            text: view.locationName
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontTitle
            font.bold: true
            Layout.fillWidth: true
            Layout.margins: view.tileInset
            Layout.bottomMargin: -Theme.spaceSmall
        }

        Grid {
            columns: view.tileColumns

            Tile {
                objectName: "pastInspectionsButton"
                iconLabel: IconText.inspections
                text: Texts.get("air.prompt.PastInspections")
                onClicked: view.openPastInspections()
            }

            Tile {
                objectName: "averageScoresButton"
                visible: view.offersAverageScores
                iconLabel: IconText.summary
                text: Texts.get("air.prompt.AverageScores")
                onClicked: view.openAverageScores()
            }

            Tile {
                objectName: "timeTrackingButton"
                visible: view.offersTimeTracking
                iconLabel: IconText.timeTracking
                text: Texts.get("air.prompt.TimeTracking")
                onClicked: view.openTimeTracking()
            }

            Tile {
                objectName: "topTenButton"
                iconLabel: IconText.alert
                text: Texts.get("air.prompt.TopTenDeficiencies")
                onClicked: view.openTopTen()
            }
        }

        SettingsCard {
            title: Texts.get("air.prompt.ReportScope")

            MonthStepper { form: view.settings }

            SelectionList {
                objectName: "sublocation"
                useSubtitle: true
                title: Texts.get("prompt.SubLocation")
                icon: IconText.locationOutline
                dataProvider: view.places.sublocations
                selectedIndex: view.places.sublocationIndex
                onChange: view.places.sublocationIndex = selectedIndex
            }

            SelectionList {
                objectName: "section"
                enabled: count > 1
                useSubtitle: true
                title: Texts.get("prompt.Section")
                icon: IconText.pieOutline
                dataProvider: view.places.sections
                selectedIndex: view.places.sectionIndex
                onChange: view.places.sectionIndex = selectedIndex
            }

            PickerRow {
                objectName: "scanButton"
                glyph: IconText.barcode
                title: Texts.get("air.prompt.ScanPlace")
                mark: IconText.disclosure
                onClicked: view.scanPlace()
            }
        }

        SettingsCard {
            title: Texts.get(view.offersAverageScores ? "air.prompt.ScoresAndDeficiencies" : "air.prompt.TopTenDeficiencies")

            InspectionTypePicker { form: view.settings }

            PartialPolicyPicker {
                visible: view.offersAverageScores
                title: Texts.get("air.prompt.PartialInspectionsInScores")
                form: view.settings
            }

            SettingCheckBox {
                objectName: "includePartialInspections"
                text: Texts.get("air.prompt.IncludePartialInspections")
                checked: view.settings.includePartialInspections
                onToggled: view.settings.includePartialInspections = checked
            }
        }

        SettingsCard {
            visible: view.offersTimeTracking
            title: Texts.get("air.prompt.TimeTracking")

            SettingCheckBox {
                objectName: "displayMostRecentFirst"
                text: Texts.get("air.prompt.DisplayMostRecentFirst")
                checked: view.settings.displayMostRecentFirst
                onToggled: view.settings.displayMostRecentFirst = checked
            }
        }

        SettingsCard {
            title: Texts.get("air.prompt.PastInspections")

            SelectionList {
                objectName: "pastInspectionType"
                useSubtitle: true
                title: Texts.get("prompt.InspectionType")
                icon: IconText.inspections
                dataProvider: view.settings.inspectionTypes
                selectedIndex: view.settings.pastInspectionType
                onChange: view.settings.pastInspectionType = selectedIndex
            }

            SettingCheckBox {
                objectName: "makePicturesAvailableOffline"
                text: Texts.get("air.prompt.MakePicturesAvailableOffline")
                checked: view.settings.makePicturesAvailableOffline
                onToggled: view.settings.makePicturesAvailableOffline = checked
            }
        }
    }
}
