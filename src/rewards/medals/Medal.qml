import QtQuick
import Zorbel.Rewards

MedalPresenter {
    id: medal

    readonly property real leap: arrival.active ? Math.sin(Math.PI * arrival.progress) : 0

    width: 234
    height: 262
    z: glowing ? 1 : 0
    animator: clips

    StateAnimator {
        id: clips

        AnimatorState { name: "default_state" }
        AnimatorState { id: waiting; name: "ANIM_StateMedal"; length: 1.2; loop: true }
        AnimatorState { id: arrival; name: "ANIM_NewMedal"; length: 1; next: "ANIM_StateMedal"; onEntered: sounds.playAnimSound("medal") }
    }

    AnimSoundEmitter { id: sounds }
    LocalizedText { id: title; textId: medal.nameId && "activities/missions/title/" + medal.nameId }

    Loader {
        anchors { centerIn: parent; verticalCenterOffset: -16 }
        active: medal.glowing

        sourceComponent: Item {
            objectName: "Glow_" + medal.nameId
            width: 2
            height: 2

            Sunburst { anchors.centerIn: parent; width: 480; scale: 1 + medal.leap }
            Burst { id: burst; reach: 400; source: Theme.icon("star") }
            Connections { target: arrival; function onEntered() { burst.fire() } }
        }
    }

    Tappable {
        objectName: "Medal_" + medal.nameId
        anchors { fill: parent; margins: 10 }
        enabled: medal.completed
        text: title.text
        scale: 1 + 0.6 * medal.leap
        rotation: arrival.active ? 360 * (1 - Math.pow(1 - arrival.progress, 3)) : waiting.active ? 7 * Math.sin(2 * Math.PI * waiting.progress) : 0
        onClicked: medal.clicked()

        Art { anchors.fill: parent; source: medal.icon; tint: medal.completed ? "transparent" : "#CC4A74B5"; detail: medal.glowing ? 1.6 : 1 }
    }
}
