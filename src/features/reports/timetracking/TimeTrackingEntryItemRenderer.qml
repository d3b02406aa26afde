import QtQuick
import Vadezod.Reports
import Vadezod.Ui

ItemRenderer {
    id: row

    property string message

    objectName: "entryRow"
    horizontalPadding: Theme.space
    verticalPadding: 15
    Accessible.description: message

    contentItem: RowMessage { title: row.text; message: row.message; glyph: IconText.disclosure }
}
