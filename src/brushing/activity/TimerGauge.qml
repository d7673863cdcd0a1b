import QtQuick
import Zorbel.Brushing

// The brushing's progress: a tooth that rides along a bar to a star. It needs an IGameplaySequenceRunner.
TimerGaugePresenter {
    id: gauge

    objectName: "TimerGauge"
    implicitWidth: 520
    implicitHeight: 120

    Rectangle {
        id: track

        anchors { fill: parent; topMargin: 24; bottomMargin: 24; rightMargin: 40 }
        radius: height / 2
        color: Theme.deepSea
        border { width: 6; color: Theme.white }
        antialiasing: true

        Rectangle {
            id: done

            x: 12
            y: 12
            height: track.height - 24
            width: height + Math.round((track.width - 24 - height) * gauge.fill)
            radius: height / 2
            color: Theme.mint
            antialiasing: true
        }
    }

    Art { anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 100; source: Theme.icon("star") }

    Art {
        x: done.x + done.width - width * 0.7
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        source: Theme.icon("tooth")

        Sway on rotation { from: -7; to: 7; period: 1100 }
    }
}
