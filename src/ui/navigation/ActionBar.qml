import QtQuick
import Vadezod.Ui

// The bar at the top of a view: navigation buttons, a centred title that gives way to its neighbours, and actions.
// A title that cannot be centred on the bar stands midway between its neighbours, so that it crowds neither, and keeps
// at least the room that lies between two glyphs of the bar.
Rectangle {
    id: bar

    property string title
    property alias navigation: navigationGroup.data
    property alias actions: actionGroup.data
    // Takes the place of the title and all the space between the two groups.
    property alias titleContent: titleGroup.data
    readonly property int topPadding: ScreenFacts.actionBarTopPadding

    objectName: "actionBar"
    implicitHeight: topPadding + Theme.actionBarHeight
    color: Theme.chrome

    Row {
        id: navigationGroup
        x: Theme.spaceTiny
        anchors.verticalCenter: titleGroup.verticalCenter
    }

    Item {
        id: titleGroup
        x: navigationGroup.x + navigationGroup.width
        y: bar.topPadding
        width: Math.max(0, actionGroup.x - x)
        height: bar.height - y
        visible: width > 0
    }

    Label {
        readonly property real minX: titleGroup.x + Theme.space
        readonly property real maxX: actionGroup.x - Theme.space - width
        readonly property real centred: Math.round((bar.width - width) / 2)

        objectName: "titleDisplay"
        x: centred >= minX && centred <= maxX ? centred : Math.round(titleGroup.x + (titleGroup.width - width) / 2)
        anchors.verticalCenter: titleGroup.verticalCenter
        width: Math.max(0, Math.min(Math.ceil(implicitWidth), Math.floor(titleGroup.width - 2 * Theme.space)))
        visible: width > 0 && titleGroup.children.length === 0
        text: bar.title
        color: Theme.chromeText
        style: Text.Raised
        styleColor: Theme.chromeShadow
        font.pixelSize: Theme.fontTitle
        font.bold: true
        // A long title, as some translations have, gets a little smaller before it loses its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontBody
        Accessible.role: Accessible.Heading
    }

    Row {
        id: actionGroup
        x: bar.width - width - Theme.spaceTiny
        anchors.verticalCenter: titleGroup.verticalCenter
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.chromeShadow
    }
}
