import QtQuick
import Zorbel.Dashboard

// Both arches laid flat, as in a mirror, with each zone in the colour of its cleanliness.
Item {
    id: map

    // As CheckupComponent gives them.
    property var zones: ({})

    function colorOf(cleanliness: string): color {
        return { Clean: Theme.mint, Medium: Theme.sun, Dirty: "#F0443A" }[cleanliness] ?? Theme.white
    }

    implicitWidth: 400
    implicitHeight: width * 1.2

    Repeater {
        model: ["Up", "Lo"]

        Item {
            id: arch

            required property string modelData

            width: map.width
            height: map.height / 2
            transform: Scale { origin.y: arch.height; yScale: arch.modelData === "Up" ? 1 : -1 }

            Repeater {
                model: ["MolLeInt", "MolLeOcc", "MolLeExt", "MolRiInt", "MolRiOcc", "MolRiExt", "IncInt", "IncExt"]

                Art {
                    required property string modelData

                    anchors.fill: parent
                    source: "art/" + modelData + ".svg"
                    tint: map.colorOf(map.zones[arch.modelData + modelData] ?? "")
                }
            }

            Art { anchors.fill: parent; source: "art/gums.svg" }
        }
    }
}
