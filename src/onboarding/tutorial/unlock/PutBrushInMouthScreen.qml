import QtQuick
import Zorbel.Onboarding

PutBrushInMouthScreenPresenter {
    id: screen

    anchors.fill: parent
    promptTextId: "tutorial/addTheToothpaste"
    checkLightingTextId: "tutorial/cannotSeeYourToothbrush"
    getParentTextId: "tutorial/stillCannotSeeYourToothbrush"
    completionDuration: 4
    tipTriggerDuration: 10
    unlockAnimator: panels.animator

    MirrorArea { id: mirror; ToothbrushHeadGlow { anchors.fill: parent } }

    HowToTick {
        x: (parent.width - width) / 2
        y: mirror.y + mirror.height - 110
        scale: screen.seen ? 1 : 0

        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
    }

    UnlockPanels { id: panels; anchors.top: mirror.bottom; step: screen; skippable: true; promptPicture: "qrc:/onboarding/tutorial/help/art/brushing.svg" }
}
