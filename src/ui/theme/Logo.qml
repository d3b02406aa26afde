import QtQuick
import Vadezod.Ui

// The mark above the product's name.
Column {
    id: logo

    property int size: 96
    // For a blue ground.
    property bool inverse
    // Whether the mark is read on a thread of its own, so that what is made meanwhile need not wait for it.
    property alias asynchronous: mark.asynchronous

    spacing: size / 8

    Image {
        id: mark
        anchors.horizontalCenter: parent.horizontalCenter
        source: logo.inverse ? "qrc:/images/logo-inverse.svg" : "qrc:/images/logo.svg"
        sourceSize.width: logo.size
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Vadezod"
        color: logo.inverse ? Theme.inverseText : Theme.primaryDark
        font.pixelSize: logo.size / 3
        font.bold: true
    }
}
