import QtQuick
import Zorbel.Rewards

// A flash, and the photo drops in as a print, to be saved or taken again.
PicturePreviewPresenter {
    id: preview

    visible: false
    onVisibleChanged: if (visible) arrival.restart()

    AnimSoundEmitter { id: sounds }
    Rectangle { anchors.fill: parent; color: "#E63B2A8C" }
    MouseArea { anchors.fill: parent }
    Sunburst { anchors.centerIn: paper; width: 2200; opacity: 0.3 }

    Panel {
        id: paper

        anchors { centerIn: parent; verticalCenterOffset: -210 }
        width: photo.width + 72
        height: photo.height + 150
        radius: 24
        color: Theme.white
        rotation: -3

        PhotoView {
            id: photo
            objectName: "Photo"
            x: 36
            y: 36
            width: Math.min(800, (preview.height - 820) * preview.ratio)
            height: width / preview.ratio
            picture: preview.picture
        }
        Art { anchors.horizontalCenter: parent.horizontalCenter; y: -50; width: 300; source: "art/tape.svg" }
        Mascot { x: -70; y: parent.height - 210; width: 250; rotation: -10 }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: paper.bottom; topMargin: 110 }
        spacing: Theme.gap

        GameButton { objectName: "Save"; picture: "check"; textId: "common/save"; onClicked: preview.saveClicked() }
        GameButton { objectName: "Retake"; picture: "retry"; textId: "photos/retake"; color: Theme.white; onClicked: preview.retakeClicked() }
    }
    Rectangle { id: flash; anchors.fill: parent; color: Theme.white; opacity: 0 }

    ParallelAnimation {
        id: arrival
        ScriptAction { script: sounds.playAnimSound("shutter") }
        NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: Theme.slow }
        NumberAnimation { target: paper; property: "scale"; from: 1.35; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        NumberAnimation { target: paper; property: "rotation"; from: 5; to: -3; duration: Theme.slow; easing.type: Easing.OutBack }
    }
}
