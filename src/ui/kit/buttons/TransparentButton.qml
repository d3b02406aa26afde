import QtQuick
import Vadezod.Ui

// A label or a glyph without chrome, which takes taps up to 6 points outside itself.
Button {
    id: button

    // Shows the glyph alone and without padding; `text` is then its accessible name.
    property bool iconOnly

    implicitWidth: Math.max(iconOnly ? 0 : 32, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(iconOnly ? 0 : 43, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    variant: Button.Plain
    labelVisible: !iconOnly && text !== ""
    glyphSize: iconOnly ? Theme.iconSize : Theme.iconSizeSmall
    horizontalPadding: iconOnly ? 0 : 14
    verticalPadding: iconOnly ? 0 : 12

    containmentMask: QtObject {
        function contains(at: point): bool {
            return at.x >= -6 && at.y >= -6 && at.x < button.width + 6 && at.y < button.height + 6
        }
    }
}
