import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

View {
    actionBar: ActionBar { title: "Cards" }

    FormScroller {
        anchors.fill: parent

        TitledContainer {
            icon: IconText.location
            title: "Harbour Street"
            subTitle: "Medical centre, east wing"
            padding: Theme.space
            LabelledField { label: "Last inspected"; value: "12 March, by Ana Ruiz" }
        }
        RowLayout {
            spacing: Theme.space
            ShadowContainer {
                Layout.preferredWidth: 1
                ButtonWithIconLabel { text: "Inspections"; iconLabel: IconText.inspections; vertical: true; Layout.fillWidth: true }
            }
            ShadowContainer {
                Layout.preferredWidth: 1
                ButtonWithIconLabel { text: "Work orders"; iconLabel: IconText.workOrders; vertical: true; Layout.fillWidth: true }
            }
        }
        TitledContainer {
            title: "Actions"
            ButtonWithIconLabel { text: "Scan a code"; iconLabel: IconText.barcode; Layout.fillWidth: true }
        }
        EmptyState {
            glyph: IconText.inbox
            title: "No work orders"
            hint: "Pull down to look for new ones."
            Layout.fillWidth: true
        }
    }
}
