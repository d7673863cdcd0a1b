import QtQuick
import Zorbel.Engine

Node {
    property alias warmUp: warmUp
    property alias uncovered: uncovered

    anchors.fill: parent

    WarmUp {
        id: warmUp

        width: 50
        height: 50
        stillFor: 1

        Rectangle { objectName: "rehearsed"; anchors.fill: parent; color: "red" }
        Rectangle { objectName: "rehearsed"; width: 20; height: 20; radius: 5; color: "blue" }
        Rectangle { objectName: "rehearsed"; width: 30; height: 30; color: "green"; opacity: 0.5 }
    }
    // Where the window's own colour shows, which it leaves as it is: its content lies beside its one pixel.
    WarmUp {
        id: uncovered

        x: 60
        y: 50
        width: 1
        height: 1
        covered: false

        Rectangle { objectName: "rehearsedBeside"; x: 1; width: 40; height: 40; color: "red" }
    }
    Rectangle { x: 60; width: 40; height: 40; color: "gold" }
}
