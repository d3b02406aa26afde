import QtQuick
import Vadezod.Ui

// A button of a dialog. It sets its text in capitals, as every dialog does.
Button {
    font.capitalization: Font.AllUppercase
}
