import QtQuick
import Zorbel.Brushing

// Give it the room below the mirror: the small alerts sit on its upper edge, and the tips for a lost brush fill it.
BrushingAlertPresenter {
    id: alerts

    readonly property var tips: [
        { picture: "brush", textId: "brushing/tipBrush" },
        { picture: "face", textId: "brushing/tipFace" },
        { picture: "light", textId: "brushing/tipLight" }
    ]

    tipCount: tips.length

    BrushingAlertSoundPresenter {
        tooFastVoice: "brushing/tooFast"
        tooSlowVoice: "brushing/tooSlow"
        brushNotVisisbleVoice: "brushing/brushLost"
    }

    Item {
        y: -150

        AlertBadge { objectName: "TooFastAlert"; x: 30; shown: alerts.tooFast; source: Qt.resolvedUrl("art/too-fast.svg"); textId: "brushing/tooFast"; period: 300 }
        AlertBadge { objectName: "TooSlowAlert"; x: 30; shown: alerts.tooSlow; source: Qt.resolvedUrl("art/too-slow.svg"); textId: "brushing/tooSlow"; period: 2400 }
        AlertBadge { objectName: "BorderAlert"; x: 560; shown: alerts.closeToBorder; source: Qt.resolvedUrl("art/border.svg"); textId: "brushing/closeToBorder" }
        AlertBadge { objectName: "UnseenBrushAlert"; x: 560; shown: alerts.unseenBrush; source: Qt.resolvedUrl("art/unseen.svg"); textId: "brushing/unseenBrush" }
    }

    Loader {
        anchors.centerIn: parent
        active: alerts.tip >= 0
        sourceComponent: Panel {
            readonly property var tip: alerts.tips[Math.max(0, alerts.tip)]

            objectName: "LostBrushTip"
            width: 960
            height: Math.min(740, alerts.height - 130)
            rim: Theme.coral

            PopIn on scale {}

            LocalizedTextItem { x: 50; y: 36; width: 860; height: 170; textId: "brushing/brushLost"; font.pixelSize: 64 }
            Art { id: picture; x: 40; y: 210; width: 430; height: parent.height - 250; source: "qrc:/ui/tips/art/" + parent.tip.picture + ".svg"; Sway on rotation { from: -4; to: 4 } }
            LocalizedTextItem { x: 490; y: picture.y; width: 420; height: picture.height; textId: parent.tip.textId; font.pixelSize: 52; color: Theme.slate }
        }
    }
}
