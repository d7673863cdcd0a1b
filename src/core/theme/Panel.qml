import QtQuick
import Zorbel.Core

// A rounded board with a darker rim and a soft shadow.
Rectangle {
    id: panel

    property color rim: "#8FCBE6"

    radius: Theme.radius
    color: Theme.foam
    border { width: Theme.outline; color: rim }
    antialiasing: true

    Rectangle { z: -1; y: 16; width: panel.width; height: panel.height; radius: panel.radius; color: panel.rim; antialiasing: true }
    Rectangle { z: -2; y: 32; width: panel.width; height: panel.height; radius: panel.radius; color: "#26123A63"; antialiasing: true }
}
