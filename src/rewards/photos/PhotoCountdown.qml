import QtQuick
import Zorbel.Rewards

// Dares the child to pull a face, another one each time, and counts three, two, one.
Item {
    id: countdown

    property bool running
    property real seconds
    // How far down the camera picture reaches.
    property real floor
    property int round: -1
    property int number
    readonly property var dares: [{ picture: "tongue", textId: "photos/tongue" }, { picture: "roar", textId: "photos/roar" },
                                  { picture: "smile", textId: "photos/smile" }, { picture: "puff", textId: "photos/puff" },
                                  { picture: "wink", textId: "photos/wink" }]
    readonly property var dare: dares[Math.max(0, round) % dares.length]

    visible: running
    onRunningChanged: running ? intro.restart() : intro.stop()

    AnimSoundEmitter { id: sounds }

    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: countdown.floor - 190
        width: 940
        height: 230

        Art {
            x: 10
            y: -70
            width: 290
            source: Qt.resolvedUrl("art/" + countdown.dare.picture + ".svg")
            Sway on rotation { from: -8; to: 8; period: 800 }
        }
        LocalizedTextItem {
            anchors { fill: parent; margins: 24; leftMargin: 310 }
            textId: countdown.dare.textId
            font.pixelSize: Theme.buttonText
        }
    }
    Candy {
        id: dial
        objectName: "Countdown"
        visible: countdown.number <= 3
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 230
        height: width
        color: [Theme.mint, Theme.sun, Theme.coral][countdown.number - 1] ?? Theme.coral

        OutlinedText { anchors { fill: parent; bottomMargin: 10 } text: countdown.number; size: 140 }
    }

    SequentialAnimation {
        id: intro

        ScriptAction { script: { ++countdown.round; countdown.number = 4; sounds.playAnimSound(countdown.dare.textId) } }
        NumberAnimation { target: card; property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
        PauseAnimation { duration: Math.max(0, countdown.seconds * 1000 - 400 - 3 * 850) }
        SequentialAnimation {
            loops: 3
            ScriptAction { script: { --countdown.number; sounds.playAnimSound("tick") } }
            NumberAnimation { target: dial; property: "scale"; from: 1.5; to: 1; duration: 850; easing.type: Easing.OutElastic }
        }
    }
}
