import QtQuick
import Zorbel.Rewards

MissionLinePresenter {
    id: line

    // The list has room for a line of each chain.
    readonly property real pitch: Math.min(340, (parent?.height ?? 0) / 5)
    // From 0, off the screen, to 1.
    readonly property real entered: outro.active ? 1 - Math.pow(Math.max(0, 2.5 * outro.progress - 1.5), 2) : 1 - Math.pow(1 - intro.progress, 3)

    objectName: "Mission_" + nameId
    x: (1 - entered) * (outro.active ? -400 : 400)
    y: row * pitch
    width: 1000
    height: pitch - 44
    opacity: entered
    animator: clips
    tooltip: hint
    rewardButton: button

    Behavior on y {
        enabled: line.nameId !== ""

        SequentialAnimation {
            PauseAnimation { duration: 700 }
            NumberAnimation { duration: 500 }
        }
    }

    StateAnimator {
        id: clips

        AnimatorState { id: intro; name: "Intro"; length: 0.4 }
        AnimatorState { id: outro; name: "Outro"; length: 0.9; onEntered: { burst.fire(); sounds.playAnimSound("treasure") } }
    }

    AnimSoundEmitter { id: sounds }

    Panel { anchors.fill: parent; color: line.claimable ? "#FFF7DA" : Theme.foam; rim: line.claimable ? "#F0A91C" : "#8FCBE6" }
    Art { id: medal; x: 22; anchors.verticalCenter: parent.verticalCenter; width: 190; height: 216; source: line.icon; scale: outro.active ? 1 + 0.35 * Math.sin(Math.PI * outro.progress) : 1 }
    Burst { id: burst; anchors.centerIn: medal; source: Theme.icon("star") }

    Column {
        x: 228
        anchors.verticalCenter: parent.verticalCenter
        width: 490
        spacing: 4

        LocalizedTextItem { width: parent.width; height: 56; horizontalAlignment: Text.AlignLeft; font.pixelSize: Theme.bodyText; textId: line.nameId && "activities/missions/title/" + line.nameId }
        LocalizedTextItem { width: parent.width; height: line.height > 270 ? 100 : 84; horizontalAlignment: Text.AlignLeft; font.pixelSize: Theme.smallText; color: Theme.slate; textId: line.nameId && "activities/missions/description/" + line.nameId }

        ProgressMeter {
            visible: !line.needsInternet
            width: parent.width
            height: 58
            value: line.progression / line.objective

            OutlinedText { objectName: "Progress_" + line.nameId; anchors.fill: parent; size: 36; text: line.progression + "/" + line.objective }
        }
    }

    Rectangle { visible: line.needsInternet; anchors.fill: parent; radius: Theme.radius; color: "#73C3D0DB" }

    Tappable {
        id: button

        objectName: "Claim_" + line.nameId
        x: 742
        anchors.verticalCenter: parent.verticalCenter
        width: 232
        height: 180
        enabled: line.claimable || line.needsInternet
        text: caption.text
        onClicked: line.rewardClicked()

        Sway on scale { from: 1; to: 1.07; period: 900; running: line.claimable; alwaysRunToEnd: true }

        Candy { visible: button.enabled; anchors.fill: parent; radius: 48; color: line.claimable ? Theme.sun : Theme.pebble }
        Rectangle { visible: !button.enabled; anchors.fill: parent; radius: 48; color: Theme.mist }
        Art { visible: line.needsInternet; x: 61; y: 26; width: 110; source: Theme.icon("wifi") }

        Item {
            visible: !line.needsInternet

            LocalizedTextItem { id: caption; x: 20; y: 24; width: 192; height: 50; font.pixelSize: Theme.smallText; textId: line.claimable ? "missions/claim" : "missions/reward" }
            Art { x: 22; y: 78; width: 68; source: Theme.icon("diamond") }
            GameText { x: 90; y: 80; width: 124; height: 66; font.pixelSize: 50; wrapMode: Text.NoWrap; text: line.reward }
        }
    }

    Tooltip { id: hint; anchors.fill: button; index: 0; delay: 1; initializeOnAwake: false; textId: "missions/tooltip/claim" }
}
