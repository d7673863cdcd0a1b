import QtQuick
import QtQuick.Templates as T
import Zorbel.Core

// Makes whatever is inside it a button: it squashes, clicks, and answers to Tab, Space and Enter.
T.AbstractButton {
    id: button

    property string sound: "click"

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    Accessible.name: text || objectName

    transform: Scale {
        origin.x: button.width / 2
        origin.y: button.height / 2
        xScale: (1 + yScale) / 2
        yScale: button.down ? 0.88 : 1

        Behavior on yScale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    ButtonSoundPlayer { button: button; buttonSound: button.sound }

    Rectangle {
        visible: button.visualFocus
        anchors { fill: parent; margins: -12 }
        radius: Math.min(height / 2, 100)
        color: "transparent"
        border { width: 6; color: Theme.grape }
    }
}
