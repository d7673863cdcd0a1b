import QtQuick
import Zorbel.WorldMap

// Play, and the smaller ways out of the home scene.
HomeMenuPresenter {
    id: menu

    introAnimator: StateAnimator { parent: menu; AnimatorState { id: intro; name: "Intro"; length: 0.8 } }

    CaptionedButton {
        objectName: "Tutorial"
        x: 66
        y: Theme.margin
        picture: "help"
        textId: "home/tutorial"
        color: Theme.mint
        onClicked: menu.tutorialClicked()
    }

    CaptionedButton {
        objectName: "Parents"
        x: parent.width - width - 66
        y: Theme.margin
        picture: "parents"
        textId: "home/parents"
        color: Theme.grape
        onClicked: menu.parentalDashboardClicked()

        NewsBadge { objectName: "OldBrushMarker"; visible: menu.hasOldToothbrush; picture: Theme.icon("brush") }
    }

    GameButton {
        objectName: "ActionNeeded"
        visible: !menu.consentGiven
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 540
        height: 150
        picture: "warning"
        textId: "home/actionNeeded"
        color: Theme.white
        onClicked: menu.parentalDashboardClicked()
    }

    Tappable {
        id: play

        objectName: "Play"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 270 }
        width: 680
        height: 250
        text: caption.text
        opacity: Math.min(1, intro.progress * 3)
        onClicked: menu.playClicked()

        Sway on scale { from: 1; to: 1.045; period: 1500 }

        Candy { anchors.fill: parent; depth: 22 }
        Spinner { anchors { centerIn: parent; verticalCenterOffset: -16 } visible: menu.waiting }
        Art { visible: !menu.waiting; x: 70; y: 40; width: 146; source: Theme.icon("play") }
        LocalizedTextItem { id: caption; visible: !menu.waiting; x: 230; y: 30; width: 390; height: 176; textId: "common/play"; font.pixelSize: Theme.hugeText }
    }

    Row {
        visible: !menu.newLayout
        anchors { horizontalCenter: parent.horizontalCenter; top: play.bottom; topMargin: 30 }
        spacing: 120

        CaptionedButton {
            objectName: "PhotoBooth"
            picture: "camera"
            textId: "home/booth"
            color: Theme.coral
            onClicked: menu.shopPhotoBoothClicked()

            NewsBadge { objectName: "UnseenMarker"; visible: menu.hasUnseenMasks }
        }

        CaptionedButton { objectName: "Gallery"; picture: "gallery"; textId: "home/gallery"; onClicked: menu.galleryClicked() }
    }
}
