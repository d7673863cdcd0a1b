import QtQuick
import Zorbel.Ui

// The big card that a child picks: picture, name, diamonds and stars.
ProfileButton {
    id: card

    width: 600
    height: 740
    nameLabel: nameText
    diamondsLabel: diamondPill
    starsLabel: starPill

    Panel { anchors { fill: parent; topMargin: 250; bottomMargin: 20 } radius: 80; color: Theme.white }
    ProfileAvatar { anchors.horizontalCenter: parent.horizontalCenter; width: 460; picture: card.picture }
    GameText { id: nameText; x: 40; y: 468; width: parent.width - 80; height: 104; font.pixelSize: Theme.titleText }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 582
        spacing: 24

        CounterPill { id: diamondPill; height: 100; icon: "diamond"; color: Theme.foam }
        CounterPill { id: starPill; height: 100; icon: "star"; color: Theme.foam }
    }
}
