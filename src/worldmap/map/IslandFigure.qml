import QtQuick
import Zorbel.WorldMap

// What every island of the map looks like: its picture, its name board, the mist and lock that hide it, and the route
// that leads to it. What is put inside it lies on the board, beneath the name.
Item {
    id: figure

    required property MapIslandPresenter island
    // What journeys tap.
    property string name
    property alias textId: title.textId
    // A bouncing play button invites the child in.
    property bool inviting: false
    property string unveiledSound: "success"
    default property alias details: details.data

    readonly property bool locked: island.lock !== "Unlocked"
    // From 1, hidden, to 0.
    readonly property real veiled: locked ? 1 - lifting.value : 0
    readonly property bool unveiling: locked && unveil.progress > 0
    readonly property int side: island.offset < 0 ? -1 : 1

    anchors.fill: parent

    // A wider screen has room for a wider zigzag.
    Binding { target: figure.island; property: "x"; value: (1080 - figure.width) / 2 + figure.island.offset * 150 * 2340 / figure.island.parent.height }
    // Nearer islands cover further ones. Below 0 the scroll view would take their taps.
    Binding { target: figure.island; property: "z"; value: 100 - figure.island.place }
    Binding { target: figure.island; property: "unveilAnimator"; value: animator }

    StateAnimator {
        id: animator

        // It waits for the clouds between the scenes to clear.
        AnimatorState {
            id: unveil

            name: "Unveil"
            length: 2

            AnimatorEvent { time: 0.7; onFired: rattle.restart() }
            AnimatorEvent { time: 1.2; onFired: { sounds.playAnimSound("unlock"); stars.fire() } }
            onEnded: sounds.playAnimSound(figure.unveiledSound)
        }
    }

    QtObject { id: lifting; readonly property real value: Math.max(0, (unveil.progress - 0.6) / 0.4) }
    AnimSoundEmitter { id: sounds }

    Art { source: "art/route.svg"; width: 200; x: (figure.width - width) / 2 + figure.side * 10; y: 770; mirror: figure.side < 0 }

    Critter {
        readonly property var kinds: season.isHalloween ? ["ghost", "boat", "octopus", "bat"]
                                                        : ["boat", "duck", "whale", "fish", "turtle", "octopus", "gull"]

        kind: kinds[(figure.island.place + 1) % kinds.length]
        sound: "bubbles"
        width: 230
        x: figure.width / 2 - width / 2 - figure.side * 530
        y: 150
        mirror: figure.side > 0

        SeasonalElementsPresenter { id: season }
    }

    ClickableScrollElement {
        id: touch

        objectName: figure.name
        anchors { fill: parent; leftMargin: 40; rightMargin: 40; topMargin: 40; bottomMargin: 40 }
        isClickable: !figure.locked
        scale: pressed ? 0.96 : 1
        Accessible.name: title.text
        Accessible.role: Accessible.Button
        onClicked: { sounds.playAnimSound("click"); figure.island.clicked() }
        onClickFailed: { sounds.playAnimSound("error"); rattle.restart(); figure.island.clickFailed() }

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Art {
            x: -40
            width: figure.width
            height: width * 0.9
            source: figure.island.picture
            scale: 1 + 0.08 * Math.sin(lifting.value * Math.PI)

            Sway on y { from: -46; to: -34; period: 3400 + figure.island.place % 3 * 400 }

            Art { anchors.fill: parent; visible: figure.veiled > 0; source: figure.locked ? parent.source : ""; tint: "#3C5F94"; opacity: 0.45 * figure.veiled }
        }

        Repeater {
            model: figure.locked ? 2 : 0

            Art {
                required property int index

                source: "art/mist.svg"
                width: 440 - index * 40
                x: index ? 270 + 240 * lifting.value : -70 - 240 * lifting.value
                y: 310 - index * 30
                opacity: figure.veiled
            }
        }

        Art {
            id: padlock

            visible: figure.locked
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250 - 160 * lifting.value
            width: 200
            source: Theme.icon("lock")
            scale: 1 + lifting.value
            opacity: figure.veiled

            Candy {
                visible: figure.island.lock === "BrushNeeded"
                x: 120
                y: 80
                width: 130
                height: 130
                depth: 0
                color: Theme.lagoon

                Art { anchors { fill: parent; margins: 22 } source: Theme.icon("brush") }
            }

            NumberAnimation { id: rattle; target: padlock; property: "rotation"; from: 28; to: 0; duration: 700; easing.type: Easing.OutElastic }
        }

        Panel {
            id: board

            anchors.horizontalCenter: parent.horizontalCenter
            y: 520
            width: 500
            height: column.height + 36
            radius: 48
            color: figure.locked ? Theme.mist : "#FFF6DC"
            rim: figure.locked ? "#7F9AC4" : "#D99A55"

            Column {
                id: column

                x: 30
                y: 18
                width: parent.width - 2 * x

                LocalizedTextItem { id: title; width: parent.width; height: 72; font.pixelSize: 52 }
                Column { id: details; width: parent.width }
            }
        }

        ClickableScrollElement {
            objectName: figure.name + "_Play"
            visible: figure.inviting && !figure.locked
            x: board.x + (figure.side < 0 ? board.width - 50 : 50 - width)
            y: board.y - 90
            width: 170
            height: 178
            isClickable: visible
            scale: pressed ? 0.9 : 1
            Accessible.name: objectName
            Accessible.role: Accessible.Button
            onClicked: { sounds.playAnimSound("click"); figure.island.Play() }

            Behavior on scale { NumberAnimation { duration: Theme.quick } }

            Candy {
                anchors.fill: parent

                Sway on scale { from: 1; to: 1.12; period: 1100 }

                Art { x: 44; y: 34; width: 92; source: Theme.icon("play") }
            }
        }

        Burst { id: stars; x: parent.width / 2; y: 330; reach: 480; source: Theme.icon("star") }
    }
}
