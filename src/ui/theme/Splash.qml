import QtQuick
import Vadezod.Ui

// What the window shows while the application starts.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.primaryDark }
    }

    Logo {
        anchors.centerIn: parent
        size: ScreenFacts.isTablet ? 160 : 112
        inverse: true
    }
}
