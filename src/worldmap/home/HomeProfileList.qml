import QtQuick
import Zorbel.WorldMap

// The children's cards, with an arrow towards each neighbour.
ProfileListPresenter {
    id: list

    height: 740
    scrollView: carousel

    CarouselPresenter {
        id: carousel

        objectName: "Profiles"
        // A single card leaves the scenery beside it within reach.
        width: count > 1 ? parent.width : pitch
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        pitch: 620
        sideScale: 0.7
    }

    CarouselPagination { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 24 } carousel: carousel }

    IconButton {
        objectName: "PreviousProfile"
        visible: carousel.targetPanel > 0
        x: 120
        y: 420
        width: Theme.touch
        picture: "left"
        textId: "home/previousChild"
        onClicked: carousel.GoToPreviousPanel()
    }

    IconButton {
        objectName: "NextProfile"
        visible: carousel.targetPanel < carousel.count - 1
        x: list.width - width - 120
        y: 420
        width: Theme.touch
        picture: "right"
        textId: "home/nextChild"
        onClicked: carousel.GoToNextPanel()
    }
}
