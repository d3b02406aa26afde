import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

View {
    actionBar: ActionBar {
        title: "Buttons"
        navigation: BackButton {}
        actions: [
            ActionButton { glyph: IconText.search; text: "Search" },
            ActionButton { text: "Send" }
        ]
    }

    GridLayout {
        x: Theme.space
        y: Theme.space
        width: Math.min(parent.width - 2 * x, 480)
        columns: 2
        rowSpacing: Theme.spaceMedium
        columnSpacing: Theme.spaceMedium

        component Sample: Button { Layout.fillWidth: true; Layout.preferredWidth: 1 }

        Sample { text: "CANCEL"; variant: Button.Hollow }
        Sample { text: "OK" }
        Sample { text: "Pressed"; variant: Button.Hollow; down: true }
        Sample { text: "Pressed"; down: true }
        Sample { text: "Disabled"; variant: Button.Hollow; enabled: false }
        Sample { text: "Disabled"; enabled: false }
        Sample { text: "Plain"; variant: Button.Plain }
        Sample { text: "Delete"; glyph: IconText.trash; color: Theme.danger }
        Sample { text: "Left"; glyph: IconText.filter; variant: Button.Hollow; labelAlignment: Text.AlignLeft }
        Sample { text: "A label that is far too long" }
    }
}
