import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Ui

// Several lines of plain text. It grows with them, so it belongs in a FormScroller, which follows its cursor.
T.TextArea {
    id: area

    property int minimumLines: 4
    property bool invalid
    // Zero sets no limit.
    property alias maximumLength: limit.maximumLength

    implicitWidth: 240
    implicitHeight: Math.ceil(Math.max(contentHeight, minimumLines * metrics.lineSpacing)) + topPadding + bottomPadding
    padding: Theme.spaceMedium
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    // Sentences start with a capital unless a hint forbids it.
    inputMethodHints: Qt.ImhMultiLine
    color: Theme.text
    selectionColor: Theme.primaryText
    selectedTextColor: Theme.inverseText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Layout.fillWidth: true
    Accessible.name: placeholderText

    background: FieldFrame {
        focused: area.activeFocus
        invalid: area.invalid
    }

    FontMetrics { id: metrics; font: area.font }
    LengthLimit { id: limit; editor: area }

    Label {
        x: area.leftPadding
        y: area.topPadding
        width: area.width - area.leftPadding - area.rightPadding
        visible: area.length === 0 && area.preeditText === ""
        text: area.placeholderText
        color: Theme.secondaryText
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
}
