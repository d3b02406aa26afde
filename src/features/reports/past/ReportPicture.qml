import QtQuick
import Vadezod.Reports
import Vadezod.Shell
import Vadezod.Ui

// A StoredPicture whose `path` may also be one on the server.
StoredPicture {
    id: picture

    readonly property alias download: download

    bytes: download.bytes
    Accessible.role: Accessible.Graphic
    Accessible.name: Texts.get("prompt.Picture")

    PictureDownload { id: download; path: picture.path }

    BusySpinner { anchors.centerIn: parent; visible: download.loading }
}
