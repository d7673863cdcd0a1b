import QtQuick
import Zorbel.WorldMap

// Asleep in the scenery until a tap wakes it.
StarfishPresenter {
    id: starfish

    property real tilt
    property real jump

    width: 150
    height: 150
    onUnlocked: { sounds.playAnimSound("sparkle"); sparks.fire(); waking.restart() }

    Art {
        anchors { centerIn: parent; verticalCenterOffset: -110 * Math.sin(starfish.jump * Math.PI) }
        width: 120
        detail: 1.5
        source: Qt.resolvedUrl(starfish.found ? "art/awake.svg" : "art/asleep.svg")
        rotation: starfish.tilt + 360 * starfish.jump + (starfish.found ? wave : 0)
        scale: (starfish.found ? 1.15 : 0.9) + 0.7 * Math.sin(starfish.jump * Math.PI)

        property real wave
        Sway on wave { from: -9; to: 9; period: 1400 }
    }

    Burst { id: sparks; anchors.centerIn: parent; reach: 220 }
    AnimSoundEmitter { id: sounds }
    NumberAnimation { id: waking; target: starfish; property: "jump"; from: 0; to: 1; duration: 800; easing.type: Easing.InOutQuad }

    Tappable {
        objectName: "Starfish_" + (starfish.number + 1)
        anchors.fill: parent
        text: name.text
        sound: ""
        onClicked: starfish.clicked()

        LocalizedText { id: name; textId: "starfish/name" }
    }
}
