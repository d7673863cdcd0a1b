import QtQuick
import Zorbel.Ui

// Shows where a carousel is: a dot for each panel, and a handle one panel wide that slides over them.
Item {
    id: pagination

    property CarouselPresenter carousel
    property color color: Theme.white
    property color handleColor: Theme.sun
    readonly property int count: carousel ? carousel.count : 0
    readonly property real step: width / Math.max(count, 1)

    implicitWidth: 76 * count
    implicitHeight: 40
    visible: count > 1

    Repeater {
        model: pagination.count

        Rectangle {
            required property int index

            x: (index + 0.5) * pagination.step - width / 2
            y: (pagination.height - height) / 2
            width: pagination.height * 0.65
            height: width
            radius: width / 2
            color: pagination.color
            antialiasing: true
        }
    }

    Rectangle {
        objectName: "PaginationHandle"
        x: pagination.carousel ? pagination.step * pagination.carousel.progress : 0
        width: pagination.step
        height: pagination.height
        radius: height / 2
        color: pagination.handleColor
        border { width: 6; color: Theme.edge(color) }
        antialiasing: true
    }
}
