import QtQuick
import QtQuick.Layouts
import Vadezod.Reports
import Vadezod.Ui

RowLayout {
    id: stepper

    required property ScoreSettingsForm form

    spacing: 0
    Layout.leftMargin: Theme.space

    component Step: Button {
        variant: Button.Plain
        labelVisible: false
        glyphSize: Theme.iconSize
        horizontalPadding: Theme.spaceMedium
        radius: height / 2
    }

    Icon { text: IconText.clockOutline; color: Theme.primary }

    Label {
        text: Texts.get("air.prompt.MonthsBack")
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spaceMedium
    }

    Step {
        objectName: "decButton"
        enabled: stepper.form.canDecrementMonths
        glyph: IconText.minus
        text: Texts.get("air.prompt.FewerMonths")
        onClicked: stepper.form.decrementMonths()
    }

    Label {
        objectName: "numMonths"
        text: stepper.form.months
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        font.bold: true
        Layout.preferredWidth: 28
    }

    Step {
        objectName: "incButton"
        enabled: stepper.form.canIncrementMonths
        glyph: IconText.plus
        text: Texts.get("air.prompt.MoreMonths")
        onClicked: stepper.form.incrementMonths()
    }
}
