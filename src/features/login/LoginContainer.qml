import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The page of the signed-out screens: the logo, and below or beside it a card with what this declares.
Rectangle {
    id: page

    default property alias content: form.data
    property alias footer: footerGroup.data
    readonly property bool wide: ScreenFacts.isTablet && !ScreenFacts.isPortrait
    readonly property int cardPadding: ScreenFacts.isTablet ? 36 : Theme.spaceLarge

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.primaryDark }
    }

    component Halo: Rectangle {
        height: width
        width: 2 * radius
        color: Theme.inverseText
        opacity: 0.05
    }

    Halo { x: Math.round(-0.4 * width); y: Math.round(-0.45 * width); radius: Math.round(0.45 * page.width) }
    Halo { x: page.width - radius; y: page.height - radius; radius: Math.round(0.4 * page.width) }

    FormScroller {
        anchors.fill: parent
        topPadding: Math.max(Theme.space + ScreenFacts.actionBarTopPadding, Math.round((height - grid.implicitHeight) / 2))
        bottomPadding: 0
        maximumContentWidth: page.wide ? 880 : 440

        GridLayout {
            id: grid
            columns: page.wide ? 2 : 1
            columnSpacing: 0
            rowSpacing: 0

            Item {
                implicitHeight: logo.height
                Layout.fillWidth: true
                Layout.bottomMargin: page.wide ? 0 : page.cardPadding

                Logo {
                    id: logo
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: ScreenFacts.isTablet ? 144 : 72
                    inverse: true
                }
            }

            Rectangle {
                implicitWidth: 420
                implicitHeight: form.implicitHeight + 2 * page.cardPadding - Theme.spaceMedium
                radius: Theme.radiusLarge
                color: Theme.surface
                Layout.fillWidth: !page.wide

                Shadow {}

                ColumnLayout {
                    id: form
                    x: page.cardPadding
                    y: page.cardPadding
                    width: parent.width - 2 * x
                    spacing: Theme.spaceMedium
                }
            }

            Row {
                id: footerGroup
                Layout.row: page.wide ? 1 : 2
                Layout.column: page.wide ? 1 : 0
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: Theme.touchTarget
                Layout.topMargin: Theme.spaceSmall
            }
        }
    }
}
