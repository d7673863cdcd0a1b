import QtQuick
import Zorbel.Brushing

// The magic on the brush head. Give it the place and size of the camera picture.
ToothbrushHeadPresenter {
    id: head

    Item {
        objectName: "brushGlow"
        x: head.brushHeadPosition.x
        y: head.brushHeadPosition.y
        visible: head.seen

        Art {
            anchors.centerIn: parent
            width: 250
            source: "art/glow.svg"

            SequentialAnimation on scale {
                running: head.seen
                loops: Animation.Infinite

                NumberAnimation { to: 0.8; duration: 420; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutSine }
            }
        }
        Art {
            anchors.centerIn: parent
            width: 220
            source: "art/sparkles.svg"

            NumberAnimation on rotation { running: head.seen; loops: Animation.Infinite; from: 0; to: 360; duration: 3200 }
        }
    }
}
