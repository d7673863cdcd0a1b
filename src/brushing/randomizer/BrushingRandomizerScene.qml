import QtQuick
import Zorbel.Brushing

BrushingRandomizerPresenter {
    id: screen

    readonly property real seconds: randomize.progress * randomize.length

    // How far a reel has turned that starts when the lever is down and stops at that second.
    function spinUntil(stop: real): real { return Math.max(0, Math.min(1, (seconds - 0.3) / (stop - 0.3))) }

    anchors.fill: parent
    randomAnimator: animator
    drumrollSound: "drumroll"
    onCanGoOnChanged: { sounds.playAnimSound("fanfare"); confetti.fire() }

    StateAnimator {
        id: animator

        initial: "Invite"

        AnimatorState { name: "Invite"; length: 2; AnimatorEvent { time: 1; onFired: sounds.playAnimSound("randomizer/pull") } }
        AnimatorState { id: randomize; name: "Randomize"; length: 4.4; onEntered: sounds.playAnimSound("lever") }
    }

    AnimSoundEmitter { id: sounds }
    PartyBackdrop { anchors.fill: parent; color1: "#FFB8DC"; color2: "#19B5D8" }

    Item {
        id: machine

        property real blink

        x: 30
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 }
        width: 880
        height: 1500
        rotation: randomize.progress < 0.95 ? 0.5 * Math.sin(screen.seconds * 40) : 0

        NumberAnimation on blink { from: 0; to: 12; duration: 6000; loops: Animation.Infinite }

        SurpriseLever {
            objectName: "Lever"
            x: 865
            y: 400
            enabled: !screen.pulled
            lowered: Math.sin(Math.PI * Math.min(1, screen.seconds / 0.7))
            onPulled: screen.leverPulled()
        }

        Art { anchors.fill: parent; source: "art/machine.svg" }
        OutlinedText { x: 150; y: 262; width: 580; height: 130; size: 92; textId: "randomizer/title"; outline: "#8F2219" }

        Repeater {
            model: 11

            Art {
                required property int index
                readonly property bool lit: Math.floor(machine.blink + 8 * screen.seconds + index) % 2 === 0

                x: 80 + 66 * index
                y: 1258
                width: 60
                source: "art/bulb.svg"
                opacity: lit ? 1 : 0.4
            }
        }

        SurpriseReel { objectName: "WorldReel"; x: 70; y: 460; width: 345; height: 335; textId: "randomizer/world"; prize: screen.assetImage; spin: screen.spinUntil(1.8); steps: 10 }
        SurpriseReel { objectName: "MonstersReel"; x: 465; y: 460; width: 345; height: 335; textId: "randomizer/monsters"; prize: screen.monstersImage; spin: screen.spinUntil(2.4); steps: 14; shift: 1 }
        SurpriseReel { objectName: "MaskReel"; x: 70; y: 910; width: 216; height: 236; textId: "randomizer/mask"; prize: screen.maskImage; spin: screen.spinUntil(3); steps: 18; shift: 2 }
        SurpriseReel { objectName: "JawReel"; x: 332; y: 910; width: 216; height: 236; textId: "randomizer/jaw"; prize: screen.jawImage; spin: screen.spinUntil(3.6); steps: 22; shift: 3 }
        SurpriseReel { objectName: "BeamReel"; x: 594; y: 910; width: 216; height: 236; textId: "randomizer/beam"; prize: screen.beamImage; spin: screen.spinUntil(4.2); steps: 26; shift: 4 }

        Art {
            x: 862
            width: 170
            source: "qrc:/ui/tooltips/art/hand.svg"
            rotation: 180
            visible: !screen.pulled

            Sway on y { from: 130; to: 200; period: 800 }
        }
    }

    OutlinedText { anchors.centerIn: action; width: 960; size: 84; textId: "randomizer/pull"; visible: !screen.pulled }

    Loader {
        id: action

        anchors { horizontalCenter: parent.horizontalCenter; top: machine.bottom; topMargin: 40 }
        width: 720
        height: Theme.buttonHeight
        active: screen.canGoOn
        sourceComponent: GameButton { objectName: "Next"; textId: "common/play"; picture: "play"; onClicked: screen.nextClicked(); PopIn on scale {} }
    }

    BackButton { x: 44; y: 60; onClicked: screen.previousClicked() }
    Confetti { id: confetti }
}
