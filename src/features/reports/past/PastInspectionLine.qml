import QtQuick
import Vadezod.Reports
import Vadezod.Ui

// What a past inspection's row shows on either device. Its glyph tells whether the inspection is on the device.
RowMessage {
    id: line

    property bool loaded
    property bool loading
    readonly property bool spins: loading && !loaded
    readonly property string description: message + ", " + (loaded ? Texts.get("air.prompt.AvailableOffline")
                                                          : loading ? Texts.get("prompt.Loading")
                                                                    : Texts.get("air.prompt.TapToDownload"))

    glyph: loaded ? IconText.disclosure : IconText.cloudDownload
    icon.objectName: loaded ? "downloadedGlyph" : "cloudGlyph"
    icon.color: loaded ? Theme.secondaryText : Theme.primary
    icon.visible: !spins

    BusySpinner { objectName: "downloadSpinner"; anchors.centerIn: line.icon; visible: line.spins }
}
