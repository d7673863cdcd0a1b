import QtQuick
import Zorbel.Engine
import Zorbel.Tests

Witness {
    id: root

    property int late: 0

    objectName: "a"
    binds: true

    Item {
        Witness { objectName: "b"; binds: true; Witness { objectName: "c" } }
    }
    Repeater {
        model: root.late
        Witness { objectName: "d"; binds: true; Witness { objectName: "e" } }
    }
}
