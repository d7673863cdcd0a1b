import QtQuick
import Zorbel.Foundation

// A button of the testers' console.
Rectangle {
    id: root

    property alias text: caption.text
    property bool lit: false
    signal clicked

    width: 240
    height: 100
    radius: 24
    color: area.pressed ? "#19B5D8" : lit ? "#3DD6A0" : "#2B5785"
    Accessible.role: Accessible.Button
    Accessible.name: text

    GameText {
        id: caption
        anchors.fill: parent
        anchors.margins: 12
        color: root.lit ? "#123A63" : "white"
        font.pixelSize: 36
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
