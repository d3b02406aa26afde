pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vadezod.Locations
import Vadezod.Ui

ColumnLayout {
    id: list

    required property TemplateChoice choice
    property alias title: heading.text

    visible: choice.rows.count > 0
    spacing: 0
    Layout.alignment: Qt.AlignTop
    Layout.preferredWidth: 1

    SectionHeading { id: heading }

    Repeater {
        model: list.choice.rows

        CheckBox {
            required property int index
            required property string name
            required property bool selected

            text: name
            checked: selected
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            onToggled: list.choice.setSelected(index, checked)
        }
    }
}
