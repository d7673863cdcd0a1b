import QtQuick
import Zorbel.Rewards

RewardScreenPresenter {
    id: screen

    // Diamonds that have left the cloud, and that have reached the chest.
    property int sent
    property int landed

    anchors.fill: parent
    diamondsDispatcher: dispatcher
    onLandedChanged: if (landed === earnedDiamonds) { glow.fire(); confetti.fire(); sounds.playAnimSound("sparkle") }

    TimeBoxedSequentialVexoEventDispatcher {
        id: dispatcher

        initialDelay: 1
        maxDuration: Math.min(2.6, 0.2 + 0.06 * screen.earnedDiamonds)
        finishDelay: 2.2
        onWhenEventTriggered: { screen.sent++; flight.launch() }
    }

    AnimSoundEmitter { id: sounds }

    Spot { at: 0.125; Ribbon { anchors.centerIn: parent; textId: "diamonds/title" } }

    Spot {
        at: 0.33

        Art {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -150 }
            source: "art/heap.svg"
            width: 620
            transformOrigin: Item.Bottom
            scale: Math.sqrt(1 - screen.sent / screen.earnedDiamonds) || 0
        }
        Art { anchors.horizontalCenter: parent.horizontalCenter; source: "art/cloud.svg"; width: 600; Sway on y { from: -30; to: -10 } }
        Item { id: spout; y: 230 }
        OutlinedText { objectName: "EarnedDiamonds"; x: 190; y: -210; width: 320; size: 120; rotation: 8; color: Theme.sun; text: "+" + screen.earnedDiamonds }
    }

    Spot {
        at: 0.66

        Sunburst { anchors.centerIn: parent; scale: 0.7 + 0.6 * screen.landed / Math.max(1, screen.earnedDiamonds) }
        Art { id: chest; anchors.centerIn: parent; source: "../flow/art/chest.svg"; width: 720; scale: 1 + 0.02 * Math.sin(screen.landed) }
        Item { id: opening; y: -70 }
        Burst { id: glow; reach: 560 }
        CounterPill { objectName: "BaseDiamonds"; anchors.horizontalCenter: parent.horizontalCenter; y: 280; width: 520; height: 180; count: screen.baseDiamonds + screen.landed }
    }

    RewardFlight { id: flight; from: spout; to: opening; duration: 0.55; size: 90; onLanded: { screen.landed++; sounds.playAnimSound("diamond") } }
    LocalizedTextItem { id: hint; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } width: 900; textId: "diamonds/skip"; font.pixelSize: Theme.bodyText }
    Confetti { id: confetti }
    MouseArea { objectName: "SkipDiamonds"; anchors.fill: parent; Accessible.name: hint.text; onPressed: screen.touched() }
}
