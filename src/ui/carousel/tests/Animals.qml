import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    CarouselPresenter {
        id: carousel
        objectName: "Carousel"
        width: parent.width
        height: 800
        pitch: 500
        sideScale: 0.7

        Repeater {
            model: ["Yellow", "Green", "Cyan"]

            ColorCharacter {
                required property string modelData
                required property int index

                objectName: modelData
                favoriteColor: modelData
                width: 480

                MouseArea { anchors.fill: parent; onClicked: carousel.GoToPanel(parent.index) }
            }
        }

        Node { objectName: "Last"; width: 480; height: 480 }
    }

    CarouselPagination { y: 800; width: 400; carousel: carousel }
}
