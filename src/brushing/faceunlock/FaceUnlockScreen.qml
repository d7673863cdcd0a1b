import QtQuick
import Zorbel.Brushing

FaceUnlockScreenPresenter {
    id: screen

    anchors.fill: parent
    adjustDeviceVoice: "brushing/adjustDevice"
    holdStillVoice: "brushing/holdStill"
    faceUnlockValidatorCircle: circle
    faceUnlockCompletionDuration: 2.5
    outroTime: 0.7
    faceUnlockAnimator: faceUnlockAnimator
    outroAnimator: outroAnimator

    StateAnimator {
        id: faceUnlockAnimator

        AnimatorState { id: complete; name: "ANIM_FaceUnlockComplete"; length: 0.6; onEntered: sounds.playAnimSound("unlock") }
    }

    StateAnimator { id: outroAnimator; AnimatorState { id: outro; name: "Outro"; length: screen.outroTime } }

    AnimSoundEmitter { id: sounds }
    MirrorArea { id: mirror }
    // The brushing's jaw, of the same side, while the face is being placed.
    JawRehearsal { y: mirror.y + mirror.height; side: Math.min(940, screen.height - y - 40) }

    FaceCircle {
        id: circle

        anchors.horizontalCenter: parent.horizontalCenter
        y: mirror.y + mirror.eyeLine + 20 - height / 2
        valid: screen.facePositionIsValid
        completion: complete.progress
    }

    Item {
        anchors { top: mirror.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        opacity: 1 - outro.progress

        Panel {
            id: board

            anchors { centerIn: parent; verticalCenterOffset: -70 }
            width: 960
            height: Math.min(620, parent.height - 310)

            PopIn on scale {}

            LocalizedTextItem {
                id: title

                x: 50
                y: 30
                width: 860
                height: board.height * 0.28
                textId: screen.facePositionIsValid ? "brushing/holdStill" : "brushing/adjustDevice"
                font.pixelSize: 64
            }

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -board.height * 0.36 }

                Repeater {
                    model: screen.showsPositioningTips ? ["stand", "face", "light"] : ["stand"]

                    Art {
                        required property string modelData
                        required property int index

                        width: 296
                        source: "qrc:/ui/tips/art/" + modelData + ".svg"

                        PopIn on scale { delay: 250 + 250 * index }
                        Sway on rotation { from: -3; to: 3; period: 2000 + 300 * index }
                    }
                }
            }
        }

        GameButton {
            objectName: "Next"
            anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 50 }
            width: 560
            height: 150
            color: Theme.white
            textId: "common/skip"
            picture: "skip"
            onClicked: screen.nextClicked()
        }
    }
}
