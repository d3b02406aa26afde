import QtQuick
import Vadezod.Ui

TextInputField {
    echoMode: TextInput.Password
    passwordCharacter: "•"
    font.letterSpacing: 3
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
}
