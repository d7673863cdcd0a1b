import QtQuick
import Zorbel.WorldMap

// The five starfishes dance around the diamonds that they pay. It goes by itself and takes no taps.
StarfishRewardPresenter {
    id: reward

    property real shown

    onRewarded: show.restart()

    AnimSoundEmitter { id: sounds }

    SequentialAnimation {
        id: show

        PauseAnimation { duration: 600 }
        ScriptAction { script: { sounds.playAnimSound("fanfare"); gems.fire(); confetti.fire() } }
        NumberAnimation { target: reward; property: "shown"; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        PauseAnimation { duration: 600 }
        ScriptAction { script: sounds.playAnimSound("starfish/reward") }
        PauseAnimation { duration: 2000 }
        NumberAnimation { target: reward; property: "shown"; to: 0; duration: Theme.normal }
    }

    Rectangle { anchors.fill: parent; color: Theme.veil; opacity: reward.shown }

    Item {
        id: ring

        property real turn

        objectName: "StarfishReward"
        anchors.centerIn: parent
        width: 900
        height: 900
        visible: reward.shown > 0
        scale: reward.shown

        NumberAnimation on turn { from: 0; to: 2 * Math.PI; duration: 7000; loops: Animation.Infinite; running: ring.visible }

        Sunburst { anchors.centerIn: parent; width: 1200 }

        Repeater {
            model: 5

            Art {
                required property int index
                readonly property real angle: ring.turn + index * 2 * Math.PI / 5

                source: "art/awake.svg"
                width: 220
                x: 340 + 380 * Math.sin(angle)
                y: 340 - 380 * Math.cos(angle)
                rotation: 14 * Math.sin(angle * 8)
            }
        }

        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 210; width: 320; source: Theme.icon("diamond") }
        OutlinedText { y: 510; width: parent.width; size: 130; text: reward.rewardText }
        OutlinedText { y: -180; width: parent.width; size: 80; color: Theme.sun; textId: "starfish/reward" }
    }

    Confetti { id: confetti; anchors.fill: parent }
    Burst { id: gems; anchors.centerIn: parent; reach: 700; source: Theme.icon("diamond") }
}
