import QtQuick
import Zorbel.Rewards

ScoreScreenPresenter {
    id: screen

    anchors.fill: parent
    greatJobVoice: "score/greatJob"
    pauseDuration: 0.4
    nextScreenWaitTime: 0.6
    introAnimator: animator
    outroAnimator: animator
    outroTime: outro.length
    starAnimator: starClock
    monsterScorePresenter: monsters
    jaw: teeth
    opacity: 1 - outro.progress
    scale: 1 - 0.2 * outro.progress

    StateAnimator {
        id: animator

        AnimatorState { name: "Intro"; length: 1; onEntered: starClock.play("Stars") }
        AnimatorState { id: outro; name: "Outro"; length: 0.3 }
    }

    StateAnimator {
        id: starClock

        AnimatorState { id: starTime; name: "Stars"; length: 1 + 0.5 * screen.stars; onEnded: { confetti.fire(); sounds.playAnimSound("fanfare") } }
    }

    AnimSoundEmitter { id: sounds }

    Spot { at: 0.125; Ribbon { anchors.centerIn: parent; textId: "score/greatJob" } }

    Spot {
        id: middle
        at: 0.57

        Art { anchors.centerIn: parent; source: "art/bubble.svg"; width: 870; PopIn on scale { delay: 150 } }
        Jaw { id: teeth; anchors.centerIn: parent; width: 720; height: 720; opening: -0.7; animationDuration: 0.5; PopIn on scale { delay: 300 } }
    }

    Spot {
        at: 0.275

        Repeater {
            model: 3

            ScoreStar {
                required property int index

                anchors { centerIn: parent; horizontalCenterOffset: 290 * (index - 1); verticalCenterOffset: index === 1 ? -30 : 30 }
                width: index === 1 ? 310 : 250
                rotation: 14 * (index - 1)
                earned: index < screen.stars
                time: starTime.progress * starTime.length
                moment: 0.7 + 0.5 * index
                onLanded: sounds.playAnimSound("star")
            }
        }
    }

    MonsterScore {
        id: monsters

        x: 220
        y: screen.height * 0.87 - height / 2
        from: Qt.point(middle.x - x, middle.y - y)

        PopIn on scale { delay: 450 }
    }

    Confetti { id: confetti }
}
