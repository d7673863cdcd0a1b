import QtQuick
import Zorbel.Ui

// The small card of the parents' row of children.
ProfileButton {
    id: card

    width: 250
    height: 350
    showsStatus: true
    nameLabel: nameText
    diamondsLabel: diamondPill
    starsLabel: starPill

    ProfileStatusPlate {
        id: plate
        card: card

        ProfileAvatar { anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 180; picture: card.picture }
        GameText { id: nameText; x: 16; y: 210; width: parent.width - 32; height: 64; color: plate.ink; font.pixelSize: Theme.smallText }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 278
            spacing: 0

            CounterPill { id: diamondPill; width: 126; height: 50; icon: "diamond"; color: Theme.foam }
            CounterPill { id: starPill; width: 100; height: 50; icon: "star"; color: Theme.foam }
        }
    }
}
