import QtQuick
import Zorbel.Rewards

// The beaten monsters tumble from `from`, one after the other, into a bath that counts them.
MonsterScorePresenter {
    id: score

    property point from

    width: 700
    height: 300
    loopTrigger: "Jump"

    animator: StateAnimator {
        parent: score

        AnimatorState { id: jump; name: "Jump"; trigger: "Jump"; length: 0.45; onEntered: counter.IncreaseCount(); onEnded: score.jumpEnded() }
    }

    IncrementableCounter { id: counter; delay: 0.4; onValueChanged: { splash.fire(); wobble.restart(); sounds.playAnimSound("pop") } }
    AnimSoundEmitter { id: sounds }

    MonsterFigure {
        visible: jump.progress > 0 && jump.progress < 1
        look: score.looks[score.currentMonsterCount % score.looks.length] ?? ({})
        knockedOut: true
        width: 280
        height: width
        x: score.from.x + (tub.width / 2 - score.from.x) * jump.progress - 260 * Math.sin(Math.PI * jump.progress) - width / 2
        y: score.from.y + (tub.height / 2 - score.from.y) * Math.pow(jump.progress, 2) - height / 2
        scale: 0.4 + 0.7 * Math.sin(Math.PI * jump.progress)
        rotation: -120 * jump.progress
    }

    // The last to land stays in the foam.
    MonsterFigure {
        visible: counter.value > 0
        look: score.looks[counter.value % score.looks.length] ?? ({})
        knockedOut: true
        x: 80
        y: -100
        width: 260
        height: width

        Sway on rotation { from: -6; to: 6 }
    }

    Art { id: tub; source: "art/tub.svg"; width: 420; transformOrigin: Item.Bottom }
    Burst { id: splash; x: tub.width / 2; y: 70; source: "qrc:/core/theme/art/bubble.svg" }
    OutlinedText { objectName: "SlainMonsters"; x: 430; y: 80; width: 290; size: 130; text: "×" + counter.value; horizontalAlignment: Text.AlignLeft }

    NumberAnimation { id: wobble; target: tub; property: "scale"; from: 0.88; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
}
