pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// Put it in a SpinnerListContainer for the selection band.
DateSpinnerBase {
    id: spinner

    implicitWidth: 280
    implicitHeight: wheels.implicitHeight

    RowLayout {
        id: wheels
        anchors.centerIn: parent
        width: Math.min(spinner.width, 360)
        height: spinner.height
        spacing: 0

        Repeater {
            model: spinner.wheelNames

            VZSpinnerList {
                id: wheel

                required property string modelData

                objectName: modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: modelData === "date" ? 130 : modelData === "month" ? 90 : 50
                Component.onCompleted: spinner.attach(modelData, wheel)
            }
        }
    }
}
