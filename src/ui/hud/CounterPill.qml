import QtQuick
import Zorbel.Ui

// A picture and a number on a pill. The picture hops when the number changes. All of it scales with the height.
Item {
    id: pill

    property int count
    property string text: count
    // One of the theme's icons, or else any drawing, by its full address.
    property string icon: "diamond"
    property url source: Theme.icon(icon)
    property color color: Theme.white
    // Where rewards fly to.
    readonly property alias picture: picture

    implicitWidth: height * 2.5
    implicitHeight: 120
    onTextChanged: hop.restart()

    Rectangle {
        anchors { fill: parent; margins: pill.height * 0.11; leftMargin: pill.height * 0.3; rightMargin: 0 }
        radius: height / 2
        color: pill.color
        border { width: pill.height * 0.05; color: Theme.edge(color) }
        antialiasing: true
    }

    Art { id: picture; width: pill.height; height: width; source: pill.source; rotation: -8 }

    GameText {
        anchors { fill: parent; leftMargin: pill.height; rightMargin: pill.height * 0.22; topMargin: pill.height * 0.05 }
        text: pill.text
        color: Theme.ink(pill.color)
        font.pixelSize: Math.max(pill.height * 0.46, 28)
        wrapMode: Text.NoWrap
    }

    NumberAnimation { id: hop; target: picture; property: "scale"; from: 1.35; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
}
