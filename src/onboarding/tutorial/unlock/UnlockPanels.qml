import QtQuick
import Zorbel.Onboarding

// What lies below the mirror in an unlock step: its prompt or its help, the way to the tips, and the completion.
Item {
    id: panels

    // The step's presenter.
    required property Item step
    required property url promptPicture
    // Lets a parent skip the step, once one has been called.
    property bool skippable
    readonly property alias animator: animator
    readonly property alias completion: complete.progress

    readonly property bool needsParent: step.panel === "GetParent"
    // A help speaks only while the camera misses what the step asks for: once it sees it, the card says so too.
    readonly property bool helping: !step.seen && step.panel !== "Prompt"

    anchors { bottom: parent.bottom; left: parent.left; right: parent.right }

    StateAnimator {
        id: animator

        AnimatorState { id: complete; name: "ANIM_FaceUnlockComplete"; length: 0.7; onEntered: stars.fire() }
    }

    TutorialCard {
        id: card

        objectName: panels.step.panel
        anchors { centerIn: parent; verticalCenterOffset: -80 }
        textId: panels.step.seen ? "brushing/holdStill" : panels.step.textId
        alert: panels.helping
        source: !panels.helping ? panels.promptPicture : panels.needsParent ? "qrc:/onboarding/tutorial/help/art/parent.svg" : "qrc:/ui/tips/art/light.svg"
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: card.bottom; topMargin: 64 }
        spacing: Theme.gap

        GameButton { objectName: "Tips"; width: skip.visible ? 460 : 560; height: 150; color: card.alert ? Theme.sun : Theme.white; textId: "tutorial/tips"; picture: "help"; onClicked: panels.step.tipClicked() }
        GameButton { id: skip; objectName: "Next"; width: 460; height: 150; visible: panels.skippable && panels.needsParent; color: Theme.white; textId: "common/skip"; picture: "skip"; onClicked: panels.step.nextClicked() }
    }

    Burst { id: stars; x: panels.width / 2; y: -200; reach: 480 }
}
