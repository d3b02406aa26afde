pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Reports

// The content of a card of a FactsView.
Column {
    id: list

    required property FactsView view
    property alias model: repeater.model

    Layout.fillWidth: true
    // A layout without any height gives out no width, and rows without a width add no height.
    Layout.minimumHeight: 1

    Repeater {
        id: repeater

        NameValueWithPictureItemRenderer {
            required name
            required value
            required color
            required picture

            onClicked: list.view.viewPicture(picture)
        }
    }
}
