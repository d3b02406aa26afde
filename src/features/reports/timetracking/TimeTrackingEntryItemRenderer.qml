import QtQuick
import Vadezod.Reports
import Vadezod.Ui

CardItemRenderer {
    id: row

    property string message

    objectName: "entryRow"
    Accessible.description: message

    contentItem: RowMessage { title: row.text; message: row.message; glyph: IconText.disclosure }
}
