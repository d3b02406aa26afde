import QtQuick
import Vadezod.Reports

ShadowContainerLabelItemRenderer {
    id: row

    required text
    required property string message
    required property bool loaded
    required property bool loading

    objectName: "inspectionRow"
    Accessible.description: line.description

    contentItem: PastInspectionLine {
        id: line
        title: row.text
        message: row.message
        loaded: row.loaded
        loading: row.loading
    }
}
