import QtQuick
import Zorbel.Ui

// The background of a celebration: rays, twinkling sparks, bunting and balloons over foam.
Rectangle {
    id: backdrop

    property color color1: "#56D3F0"
    property color color2: "#1478C8"
    property bool decorated: true
    property real beat

    gradient: Gradient {
        GradientStop { position: 0; color: backdrop.color1 }
        GradientStop { position: 1; color: backdrop.color2 }
    }

    Behavior on color1 { ColorAnimation { duration: Theme.slow } }
    Behavior on color2 { ColorAnimation { duration: Theme.slow } }
    NumberAnimation on beat { from: 0; to: 2 * Math.PI; duration: 5000; loops: Animation.Infinite; running: backdrop.visible }

    Sunburst { anchors.centerIn: parent; scale: 2.8; opacity: 0.4 }

    Repeater {
        model: 16

        Art {
            required property int index

            source: "art/spark.svg"
            width: 36 + index % 3 * 18
            x: index * 0.618 % 1 * (backdrop.width - width)
            y: (index + 1) / 19 * backdrop.height
            scale: 0.6 + 0.4 * Math.sin(2 * backdrop.beat + index * 2)
            opacity: 0.7
        }
    }

    Repeater {
        model: backdrop.decorated ? 2 : 0

        Art {
            required property int index

            source: "art/balloons.svg"
            mirror: index === 1
            width: 260
            x: index ? backdrop.width - 200 : -60
            y: backdrop.height - 600 + 20 * Math.sin(backdrop.beat + index * 2)
        }
    }

    Art { anchors { bottom: parent.bottom; bottomMargin: -60 } source: "qrc:/core/theme/art/foam.svg"; width: parent.width + 80; x: -40 + 20 * Math.sin(backdrop.beat) }
    Art { visible: backdrop.decorated; source: "art/bunting.svg"; width: parent.width; y: -6 }
}
