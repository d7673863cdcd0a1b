import QtQuick
import Zorbel.Ui

// Slowly turning rays of light, to put behind a prize.
Art {
    id: rays

    width: 1000
    source: "art/rays.svg"
    detail: 0.6

    NumberAnimation on rotation { from: 0; to: 360; duration: 36000; loops: Animation.Infinite; running: rays.visible }
}
