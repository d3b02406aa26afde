import QtQuick
import Vadezod.Ui

// The shadow that a sliding sheet casts to its right; turn it by 180 degrees for the left.
Rectangle {
    width: 12
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0; color: Theme.lightScrim }
        GradientStop { position: 0.4; color: Theme.pressed }
        GradientStop { position: 1; color: "transparent" }
    }
}
