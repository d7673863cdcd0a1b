import QtQuick
import Zorbel.Rewards

// A small print of the photo that has just been saved.
ThumbnailPresenter {
    id: thumbnail

    // The width of a photo over its height.
    property real ratio: 1

    objectName: "Thumbnail"
    width: 230
    height: (width - 32) / ratio + 60
    rotation: -7
    opacity: 0
    visible: opacity > 0
    onSaved: {
        show.stop()
        // From wherever the last one has got to, at the same pace.
        fadeIn.duration = 250 * (1 - opacity)
        show.start()
        sounds.playAnimSound("success")
    }

    AnimSoundEmitter { id: sounds }
    Panel { anchors.fill: parent; radius: 16; color: Theme.white }
    PhotoView { anchors { fill: parent; margins: 16; bottomMargin: 44 } picture: thumbnail.picture }
    Candy {
        x: parent.width - 60
        y: -30
        width: 88
        height: width
        depth: 4
        color: Theme.mint

        Art { anchors.centerIn: parent; width: 54; source: Theme.icon("check") }
    }

    SequentialAnimation {
        id: show
        NumberAnimation { id: fadeIn; target: thumbnail; property: "opacity"; to: 1 }
        PauseAnimation { duration: 3000 }
        NumberAnimation { target: thumbnail; property: "opacity"; to: 0; duration: 500 }
    }
}
