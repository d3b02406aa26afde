import QtQuick
import QtQuick.Layouts
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

TimeTrackingEntryView {
    id: view

    actionBar: ActionBar {
        title: Texts.get("air.prompt.BadgeScan")
        navigation: BackButton { onClicked: view.goBack() }
        actions: HomeButton {}
    }

    FormScroller {
        anchors.fill: parent
        maximumContentWidth: Theme.cardWidth

        ShadowContainer {
            padding: Theme.spaceTiny

            RowList {
                objectName: "entryFields"
                interactive: false
                model: view.fields
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(1, contentHeight)

                delegate: NameValueListFormItemRenderer {
                    required name
                    required value
                }
            }
        }
    }
}
