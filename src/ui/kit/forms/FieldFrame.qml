import QtQuick
import Vadezod.Ui

// The background of a text input or text area.
RoundedBox {
    property bool focused
    property bool invalid

    radii: [Theme.radius, Theme.radius, Theme.radius, Theme.radius]
    color: Theme.surface
    borderThickness: focused ? 2 : 1
    borderColor: invalid ? Theme.danger : focused ? Theme.primary : Theme.border
}
