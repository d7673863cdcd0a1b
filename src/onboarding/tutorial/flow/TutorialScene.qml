import QtQuick
import Zorbel.Onboarding

TutorialScenePresenter {
    id: scene

    // From 0; -1 among the tips. The last three need the camera.
    readonly property int step: ["FaceVisibility", "ToothbrushVisibility", "PhonePlacement", "FaceUnlock", "PutBrushInMouth", "FreeBrushing"].indexOf(screens.screen)

    anchors.fill: parent
    feedbackOutputImage: camera

    LagoonBackdrop { anchors.fill: parent }

    Item {
        anchors.fill: parent
        visible: opacity > 0
        opacity: scene.step >= 3 ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }

        MirrorArea { id: mirror; CameraFeedback { id: camera; anchors.fill: parent } }
        MirrorRim { anchors.fill: mirror }
    }

    NavigationRoot { id: screens; anchors.fill: parent; slides: false }

    Item {
        anchors.fill: parent
        visible: scene.step >= 0

        BackToHomeButton { x: 30; y: 16; onHomeClicked: scene.homeClicked() }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            spacing: 26

            Repeater {
                model: 6
                Candy { required property int index; width: 60; height: 64; depth: 4; color: index <= scene.step ? Theme.sun : Theme.white }
            }
        }
    }
}
