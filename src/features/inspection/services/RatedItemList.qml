pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Inspection
import Vadezod.Ui

// The rows of a RatedItemsView, and the dialog that describes one of them.
RowList {
    id: list

    required property RatedItemsView view

    objectName: "servicesList"
    flickableDirection: Flickable.VerticalFlick
    model: view.items
    delegate: ServiceItemRenderer { width: list.width; view: list.view }

    SimpleMobileDialog {
        objectName: "informationPopUp"
        icon: IconText.information
        title: Texts.get("air.services.Information")

        Repeater {
            model: list.view.information

            LabelledField {
                required label
                required value
            }
        }
    }
}
