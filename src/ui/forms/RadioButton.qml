import QtQuick
import Zorbel.Ui

// An on/off switch.
RadioButtonBase {
    id: toggle

    // What a screen reader calls it.
    property string name
    property bool showStateText: false
    property string checkedTextId: "forms/on"
    property string uncheckedTextId: "forms/off"

    implicitWidth: 170 + (showStateText ? stateText.width + 16 : 0)
    implicitHeight: Theme.touch

    LocalizedTextItem {
        id: stateText

        visible: toggle.showStateText
        width: 130
        height: parent.height
        textId: toggle.checked ? toggle.checkedTextId : toggle.uncheckedTextId
        font.pixelSize: Theme.smallText
        color: Theme.slate
        horizontalAlignment: Text.AlignRight
    }

    Tappable {
        objectName: toggle.objectName
        anchors.right: parent.right
        width: 170
        height: parent.height
        text: toggle.name || stateText.text
        Accessible.role: Accessible.CheckBox
        Accessible.checked: toggle.checked
        onClicked: toggle.checked = !toggle.checked

        Rectangle {
            id: track

            anchors.centerIn: parent
            width: 166
            height: 96
            radius: height / 2
            color: toggle.checked ? Theme.mint : Theme.pebble
            border { width: 6; color: Theme.edge(color) }
            antialiasing: true

            Behavior on color { ColorAnimation { duration: Theme.quick } }

            Rectangle {
                x: toggle.checked ? track.width - width - y : y
                y: 14
                width: track.height - 2 * y
                height: width
                radius: width / 2
                antialiasing: true

                Behavior on x { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
            }
        }
    }
}
