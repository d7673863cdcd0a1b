import QtQuick
import Zorbel.Rewards

RewardSceneInstaller {
    // The two colours of the sky behind each screen.
    readonly property var sky: ({
        Reward: ["#B48CFF", "#5A32C8"],
        Gift: ["#FFD76B", "#FF8F70"],
        BrushingStreak: ["#5B55D6", "#B8469B"],
        ShareYourSmile: ["#FFA9CF", "#8A5CF6"]
    })[screens.screen] ?? ["#56D3F0", "#1478C8"]

    anchors.fill: parent

    PartyBackdrop { anchors.fill: parent; color1: parent.sky[0]; color2: parent.sky[1] }
    NavigationRoot { id: screens; anchors.fill: parent }
    SoundLoopPlayer { sound: "party" }
}
