import QtQuick
import Vadezod.Reports
import Vadezod.Ui

CardItemRenderer {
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
