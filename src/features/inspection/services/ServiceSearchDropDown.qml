pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Inspection
import Vadezod.Ui

// The search's input above its results, which are grouped under headers.
Callout {
    id: dropDown

    required property ServicesView view

    // Low enough to stay clear of the soft keyboard.
    bodyHeight: results.y + (hint.visible ? hint.height : Math.min(results.count * Theme.touchTarget,
                                                                   0.42 * ScreenFacts.windowSize.height))

    SearchField {
        id: input
        objectName: "searchInput"
        x: Theme.spaceSmall
        y: Theme.spaceSmall
        width: parent.width - 2 * x
        onTextChanged: dropDown.view.search(text)
    }

    Label {
        id: hint
        y: results.y
        width: parent.width
        visible: results.count === 0
        padding: Theme.space
        topPadding: Theme.spaceSmall
        text: input.text.trim() === "" ? Texts.get("air.services.SearchHint") : Texts.get("air.services.NoMatches")
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSmall
    }

    RowList {
        id: results
        objectName: "searchResults"
        y: input.height + 2 * input.y
        width: parent.width
        height: parent.height - y
        model: dropDown.view.searchResults

        delegate: Item {
            id: result

            required property int index
            required property string name
            required property string glyph
            required property bool isHeader

            width: results.width
            height: Theme.touchTarget

            IconItemRenderer {
                anchors.fill: parent
                visible: result.isHeader
                text: result.name
                glyph: result.glyph
                iconSize: Theme.iconSizeSmall
                backgroundColor: Theme.primaryTint
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            ItemRenderer {
                anchors.fill: parent
                visible: !result.isHeader
                text: result.name
                drawTop: false
                onClicked: dropDown.view.chooseSearchResult(result.index)
            }
        }
    }
}
