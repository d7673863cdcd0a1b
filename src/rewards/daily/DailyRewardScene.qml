import QtQuick
import Zorbel.Rewards

DailyRewardSceneInstaller {
    anchors.fill: parent

    PartyBackdrop { anchors.fill: parent; color1: "#56D3F0"; color2: "#7A4FE8" }
    NavigationRoot { anchors.fill: parent }
    SoundLoopPlayer { sound: "party" }
}
