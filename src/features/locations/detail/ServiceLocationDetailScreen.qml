pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vadezod.Locations
import Vadezod.Shell
import Vadezod.Ui

ServiceLocationDetailView {
    id: view

    readonly property int templateCount: jobTemplates.rows.count + customQuestionTemplates.rows.count
    readonly property int selectedCount: jobTemplates.selectedCount + customQuestionTemplates.selectedCount

    retained: true
    onLocationNameChanged: scroller.contentY = 0
    actionBar: ActionBar {
        title: view.hasLocation ? Texts.get("air.prompt.LocationDetails") : ""
        navigation: [
            BackButton {
                visible: view.showsBackButton
                onClicked: view.goBack()
            },
            ActionButton {
                objectName: "locations"
                visible: ScreenFacts.isPortraitTablet
                glyph: IconText.menu
                text: Texts.get("air.prompt.ServiceLocations")
                onClicked: view.showLocations()
            }
        ]
        actions: HomeButton { visible: view.hasLocation || view.isAboveDashboard }
    }

    EmptyState {
        objectName: "noLocation"
        anchors.centerIn: parent
        visible: !view.hasLocation
        covered: view.coveredWidth
        glyph: IconText.building
        title: Texts.get("air.prompt.ChooseALocation")
        hint: Texts.get("air.prompt.ChooseALocationHint")

        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: ScreenFacts.isPortraitTablet
            text: Texts.get("air.prompt.ServiceLocations")
            onClicked: view.showLocations()
        }
    }

    FormScroller {
        id: scroller
        anchors.fill: parent
        visible: view.hasLocation

        ShadowContainer {
            paddingBottom: Theme.spaceSmall
            spacing: 0

            RowLayout {
                spacing: 0

                Label {
                    objectName: "locationName"
                    padding: Theme.space
                    rightPadding: 0
                    text: view.locationName
                    wrapMode: Text.Wrap
                    font.pixelSize: ScreenFacts.isTablet ? Theme.fontHeadline : Theme.fontTitle
                    font.bold: true
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                }

                ActionButton {
                    objectName: "favoritesGroup"
                    glyph: view.favorite ? IconText.favorite : IconText.notFavorite
                    color: view.favorite ? Theme.favorite : Theme.secondaryText
                    text: view.favorite ? Texts.get("air.prompt.RemoveFromFavorites") : Texts.get("air.prompt.AddToFavorites")
                    Layout.rightMargin: Theme.spaceTiny
                    onClicked: view.toggleFavorite()
                }
            }

            DividerLine { Layout.bottomMargin: Theme.spaceSmall }

            InfoList {
                objectName: "infoList"
                rows: view.slContactInfo
                onLinkTapped: url => view.openLink(url)
            }
        }

        ShadowContainer {
            paddingBottom: Theme.spaceTiny
            spacing: 0

            StartInspectionButton {
                objectName: "inspectionBtn"
                enabled: view.canStart
                Layout.margins: Theme.space
                onClicked: view.startInspection()
            }

            DividerLine {}

            PickerRow {
                id: advancedInspectionBtn
                objectName: "advancedInspectionBtn"
                visible: view.mayChooseTemplates && view.templateCount > 0
                enabled: view.canStart
                glyph: IconText.list
                title: Texts.get("air.prompt.IncludedTemplates")
                subtitle: Texts.get("air.prompt.IncludedTemplatesCount", [view.selectedCount, view.templateCount])
                mark: IconText.disclosure
                implicitHeight: 56
                onClicked: templatePanel.open(advancedInspectionBtn)
            }

            DividerLine { visible: advancedInspectionBtn.visible }

            SelectionList {
                id: inspectionTemplateTypeBtn
                objectName: "inspectionTemplateTypeBtn"
                visible: count > 1
                icon: IconText.inspections
                dataProvider: view.inspectionTemplateTypes
                confirmSelection: true
                onChange: {
                    view.startInspectionOfType(selectedIndex)
                    selectedIndex = 0
                }
            }

            DividerLine { visible: inspectionTemplateTypeBtn.visible }

            PickerRow {
                objectName: "reportsButton"
                glyph: IconText.pie
                title: Texts.get("air.prompt.Reports")
                mark: IconText.disclosure
                onClicked: view.openReports()
            }
        }

        SectionHeading { visible: view.contacts.count > 0; text: Texts.get("air.prompt.Contacts") }

        Repeater {
            model: view.contacts

            ContactDisplay {
                required title
                required rows

                onLinkTapped: url => view.openLink(url)
            }
        }
    }

    SidePanel {
        id: templatePanel
        objectName: "templatePanel"
        title: Texts.get("air.prompt.IncludedTemplates")
        calloutWidth: view.width - 16
        calloutHeight: 350
        actions: Button {
            objectName: "closePanelButton"
            variant: Button.Plain
            text: Texts.get("air.prompt.Done")
            onClicked: templatePanel.close()
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            FormScroller {
                topPadding: Theme.spaceSmall
                bottomPadding: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                GridLayout {
                    columns: ScreenFacts.isTablet ? 2 : 1
                    columnSpacing: Theme.space

                    TemplateList {
                        objectName: "jobTemplateList"
                        title: Texts.get("air.prompt.JobTemplates")
                        choice: view.jobTemplates
                    }

                    TemplateList {
                        objectName: "customQuestionList"
                        title: Texts.get("air.prompt.QuestionTemplates")
                        choice: view.customQuestionTemplates
                    }
                }
            }

            DividerLine {}

            StartInspectionButton {
                objectName: "panelInspectionBtn"
                enabled: view.canStart
                Layout.margins: Theme.spaceMedium
                onClicked: view.startInspection()
            }
        }
    }

    component StartInspectionButton: Button {
        text: Texts.get("air.prompt.StartInspection")
        Layout.fillWidth: true
    }
}
