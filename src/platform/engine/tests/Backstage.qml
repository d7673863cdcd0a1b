import QtQuick

// Something to draw backstage: no node, and ways of drawing that the stage has not met.
Item {
    width: 40
    height: 20

    Rectangle { width: 20; height: 20; radius: 6; gradient: Gradient { GradientStop { color: "plum" } } }
    Rectangle { x: 20; width: 20; height: 20; color: "teal"; opacity: 0.5; rotation: 10 }
}
