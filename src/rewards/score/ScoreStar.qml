import QtQuick
import Zorbel.Rewards

// The place of one star. An earned star slams into it when `time` reaches `moment`.
Item {
    id: place

    property bool earned
    property real time
    property real moment
    readonly property bool lit: earned && time >= moment

    signal landed()

    width: 270
    height: width
    onLitChanged: slam.start()

    Art { anchors.fill: parent; source: Theme.icon("star-empty"); opacity: 0.85 }
    Burst { id: burst; anchors.centerIn: parent; reach: 300 }

    Art {
        id: star

        objectName: "EarnedStar"
        anchors.fill: parent
        visible: place.lit
        source: Theme.icon("star")

        Sway on rotation { from: -4; to: 4; period: 1600 }
    }

    SequentialAnimation {
        id: slam

        NumberAnimation { target: star; property: "scale"; from: 3; to: 0.85; duration: 200; easing.type: Easing.InQuad }
        ScriptAction { script: { burst.fire(); place.landed() } }
        NumberAnimation { target: star; property: "scale"; to: 1.08; duration: Theme.normal; easing.type: Easing.OutBack }
    }
}
