import QtQuick
import Zorbel.Core

// StreakHUD { streakPopup: "rewards/missions/BrushingStreakPopup.qml" }
StreakHUDPresenter {
    id: hud

    implicitWidth: 330
    implicitHeight: 150

    Tappable {
        objectName: "Streak"
        anchors.fill: parent
        text: name.text
        onClicked: hud.clicked()

        LocalizedText { id: name; textId: "streakHud/name" }
        Candy { anchors { fill: parent; leftMargin: 40; topMargin: 18; bottomMargin: 8 } color: Theme.white; depth: 8 }
        Art { width: 150; source: "art/flame.svg"; transformOrigin: Item.Bottom; Sway on rotation { from: -4; to: 4 } }
        GameText { x: 132; y: 28; width: parent.width - x - 76; height: 96; text: hud.streakText; maximumLineCount: 1; font.pixelSize: 64 }
        Art { x: parent.width - 80; y: 48; width: 54; source: Theme.icon(hud.known ? "info" : "warning") }
    }
}
