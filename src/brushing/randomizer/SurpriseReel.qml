import QtQuick
import Zorbel.Brushing

// One reel of the surprise machine, with its caption below. It starts on a question mark and stops on `prize`.
Item {
    id: reel

    property url prize
    property alias textId: caption.textId
    // From 0 to 1.
    property real spin
    // How many pictures go by.
    property int steps: 20
    // Makes neighbours show different pictures.
    property int shift

    readonly property var symbols: ["star", "tooth", "heart", "diamond", "germ"]
    readonly property bool stopped: spin >= 1
    // Slows down, overshoots a little and falls back.
    readonly property real position: steps * (1 - Math.pow(1 - spin, 2)) + 0.35 * Math.sin(Math.PI * Math.max(0, spin - 0.8) * 5)

    function pictureAt(place: int): url {
        if (place === steps && prize != "")
            return prize
        return Qt.resolvedUrl("art/" + (place % steps === 0 ? "question" : symbols[(place + shift) % symbols.length]) + ".svg")
    }

    onStoppedChanged: { sounds.playAnimSound("reel-stop"); sparks.fire() }

    AnimSoundEmitter { id: sounds }

    Rectangle {
        anchors.fill: parent
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: reel.stopped ? "#FFE08A" : "#B9CBE8" }
            GradientStop { position: 0.3; color: Theme.white }
            GradientStop { position: 0.7; color: Theme.white }
            GradientStop { position: 1; color: reel.stopped ? "#FFE08A" : "#B9CBE8" }
        }

        Repeater {
            model: 2

            Art {
                required property int index
                readonly property int place: Math.floor(reel.position) + index

                x: 12
                y: 12 + (reel.position - place) * reel.height
                width: reel.width - 24
                height: reel.height - 24
                source: reel.pictureAt(place)
            }
        }
    }

    // Rounds the window's corners.
    Rectangle {
        anchors { fill: parent; margins: -14 }
        radius: 46
        color: "transparent"
        border { width: 16; color: reel.stopped ? Theme.sun : "#4A2AA8" }
        antialiasing: true
    }

    LocalizedTextItem { id: caption; y: reel.height + 18; width: reel.width; height: 60; font.pixelSize: Theme.bodyText; color: Theme.white }
    Burst { id: sparks; anchors.centerIn: parent; reach: reel.width * 0.8 }
}
