import QtQuick
import Vadezod.Ui

// What the window shows while the application starts.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.primaryDark }
    }

    // The mark is read on its own thread while the first screen is built, which takes far longer: the window's first
    // frame, which shows this, has it all the same.
    Logo {
        anchors.centerIn: parent
        size: ScreenFacts.isTablet ? 160 : 112
        inverse: true
        asynchronous: true
    }
}
