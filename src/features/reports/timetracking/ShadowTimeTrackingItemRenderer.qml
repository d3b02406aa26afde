import QtQuick
import Vadezod.Reports
import Vadezod.Ui

ShadowContainerIconItemRenderer {
    objectName: "entryRow"
    glyph: IconText.disclosure
    Accessible.description: message
}
