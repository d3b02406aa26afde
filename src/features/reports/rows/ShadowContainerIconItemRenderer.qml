import QtQuick
import Vadezod.Reports

// The card row with a `message` under its `text`, and a glyph at its end.
ShadowContainerLabelItemRenderer {
    id: row

    property string message
    property string glyph

    contentItem: RowMessage { title: row.text; message: row.message; glyph: row.glyph }
}
