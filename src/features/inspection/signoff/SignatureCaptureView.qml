import QtQuick
import QtQuick.Layouts
import Vadezod.Inspection
import Vadezod.Ui

// The pop-up to sign in. A phone's window is locked upright, so there it fills the screen sideways.
PopUp {
    id: popUp

    property alias containerTitle: title.text
    readonly property real shortSide: Math.min(width, height)

    // There is no cancel: each stroke counts as soon as it ends.
    signal edited(pad: SignaturePad)

    function openWith(signaturePaths: string) {
        if (pad.signaturePaths !== signaturePaths)
            pad.signaturePaths = signaturePaths
        open()
    }

    panel: sheet
    opacity: progress

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Rectangle {
        id: sheet

        // Keeps clear of the status bar, which lies along a phone's left edge once it is turned.
        readonly property real inset: ScreenFacts.isTablet ? 0 : ScreenFacts.actionBarTopPadding

        anchors.centerIn: parent
        width: ScreenFacts.isTablet ? Math.min(650, popUp.shortSide - 20) : Math.max(popUp.width, popUp.height)
        height: ScreenFacts.isTablet ? Math.min(400, popUp.shortSide - 20) : popUp.shortSide
        rotation: !ScreenFacts.isTablet && ScreenFacts.isPortrait ? 90 : 0
        radius: ScreenFacts.isTablet ? Theme.radiusLarge : 0
        color: Theme.background
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        RowLayout {
            id: heading
            x: paper.x
            y: Theme.spaceSmall
            width: paper.width
            spacing: Theme.spaceSmall

            Icon { text: IconText.signature; color: Theme.primary }

            Label {
                id: title
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Layout.fillWidth: true
            }

            Button {
                objectName: "eraseButton"
                text: Texts.get("prompt.Clear")
                variant: Button.Plain
                enabled: pad.hasSignature
                onClicked: pad.erase()
            }

            Button {
                objectName: "okButton"
                text: Texts.get("flex.prompt.OK")
                Layout.minimumWidth: 100
                onClicked: popUp.close(true)
            }
        }

        Rectangle {
            id: paper
            anchors.fill: parent
            anchors.margins: Theme.spaceMedium
            anchors.leftMargin: Theme.spaceMedium + sheet.inset
            anchors.topMargin: heading.y + heading.height + Theme.spaceSmall
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.border

            Rectangle {
                id: baseline
                x: Theme.spaceLarge
                y: Math.round(0.78 * parent.height)
                width: parent.width - 2 * x
                height: 1
                color: Theme.border
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: baseline.y + Theme.spaceSmall
                text: Texts.get("air.inspection.SignAboveTheLine")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }

            SignaturePad {
                id: pad
                objectName: "signaturePad"
                anchors.fill: parent
                onEdited: popUp.edited(pad)
            }
        }
    }
}
