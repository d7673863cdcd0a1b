import QtQuick
import Zorbel.Brushing

// A beam from `from` to `to` while `active`. The presenter moves the sprites.
ParticleBeamPresenter {
    id: beam

    readonly property var pictures: look.particles ?? [""]
    property int nextBurst: 0

    objectName: "beam"
    sprites: sprites
    onHit: position => bursts.itemAt(nextBurst++ % bursts.count).play(position)

    Item {
        id: sprites

        Repeater {
            model: 60

            Art {
                visible: false
                width: beam.look.size ?? 1
                height: width
                source: beam.pictures[index % beam.pictures.length]
            }
        }
    }
    Repeater {
        id: bursts

        model: 5

        Art {
            id: burst

            property real progress: 1

            function play(position) {
                x = position.x - width / 2
                y = position.y - height / 2
                flash.restart()
            }

            visible: progress < 1
            width: 150
            height: width
            source: beam.look.hit ?? ""
            rotation: 72 * index + 40 * progress
            scale: 0.3 + 0.7 * progress
            opacity: 1 - progress * progress

            NumberAnimation { id: flash; target: burst; property: "progress"; from: 0; to: 1; duration: 260 }
        }
    }
}
