import QtQuick
import Zorbel.Brushing

// The ring in which the child puts their face. It bursts as `completion` goes from 0 to 1.
Item {
    id: circle

    property bool valid
    property real completion
    property color normalColor: Theme.white
    property color validateColor: "#2FE07A"

    implicitWidth: 780
    implicitHeight: width

    Item {
        anchors.fill: parent
        scale: 1 + 0.25 * circle.completion
        opacity: 1 - circle.completion

        Rectangle {
            anchors { fill: parent; margins: -Theme.outline }
            radius: width / 2
            color: "transparent"
            border { width: 26 + 2 * Theme.outline; color: "#99123A63" }
            antialiasing: true
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border { width: 26; color: circle.valid ? circle.validateColor : circle.normalColor }
            antialiasing: true
        }
    }

    Candy {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 150
        height: 158
        depth: 10
        color: circle.validateColor
        scale: circle.valid || circle.completion > 0 ? 1 + 0.5 * Math.sin(Math.PI * circle.completion) : 0

        Behavior on scale { enabled: circle.completion === 0; NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

        Art { anchors { centerIn: parent; verticalCenterOffset: -5 } width: 90; source: Theme.icon("check") }
    }
}
