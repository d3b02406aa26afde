import QtQuick
import Vadezod.Ui

TextInputField {
    objectName: "userNameInput"
    Accessible.name: Texts.get("air.prompt.UserName")
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
}
