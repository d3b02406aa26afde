import QtQuick

// Declared in an opaque panel, it lies beneath it and reaches 12 points beyond each side.
BorderImage {
    z: -1
    anchors.fill: parent
    anchors.margins: -12
    border { left: 20; top: 20; right: 20; bottom: 20 }
    source: "qrc:/images/shadow.svg"
}
