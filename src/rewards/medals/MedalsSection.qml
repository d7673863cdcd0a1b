import QtQuick
import Zorbel.Rewards

MedalsSectionPresenter {
    id: section

    width: 1000
    height: grid.y + grid.height + 30
    medalsContainer: grid

    Panel { anchors.fill: parent; color: "#27508F"; rim: "#F0B93A" }
    LocalizedTextItem { x: 50; y: 30; width: 900; height: 84; font.pixelSize: Theme.buttonText; color: Theme.white; textId: section.family && "activities/missions/families/" + section.family }
    Grid { id: grid; anchors.horizontalCenter: parent.horizontalCenter; y: 124; columns: 4 }
}
