import QtQuick
import Zorbel.Ui

TimeSliderBase {
    id: slider

    // The column that needs twice the room of the others, if any.
    property string wideColumn

    width: parent.width
    implicitHeight: 590

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: 134
        radius: 40
        border { width: 6; color: Theme.lagoon }
        antialiasing: true
    }

    Row {
        id: wheels

        readonly property real share: Math.min(230, (slider.width - 40) / (slider.columns.length + (slider.wideColumn ? 0.8 : 0)))

        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: slider.columns

            VerticalSlider {
                required property int index
                required property var modelData

                width: wheels.share * (column.name === slider.wideColumn ? 1.8 : 1)
                height: slider.height
                column: modelData
                selected: slider.selection[index]
                onChosen: option => slider.Choose(index, option)
            }
        }
    }
}
