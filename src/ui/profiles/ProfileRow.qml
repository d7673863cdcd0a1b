import QtQuick
import Zorbel.Ui

// The wide card of the parents' lists.
ProfileButton {
    id: card

    width: 960
    height: 260
    nameLabel: nameText
    diamondsLabel: diamondPill
    starsLabel: starPill

    ProfileStatusPlate {
        id: plate
        card: card

        ProfileAvatar { x: 30; anchors.verticalCenter: parent.verticalCenter; width: 200; picture: card.picture }

        GameText {
            id: nameText
            x: 266
            y: 34
            width: parent.width - x - 80
            height: 90
            color: plate.ink
            font.pixelSize: Theme.buttonText
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            x: 262
            y: 134
            spacing: Theme.gap

            CounterPill { id: diamondPill; height: 90; icon: "diamond"; color: Theme.foam }
            CounterPill { id: starPill; height: 90; icon: "star"; color: Theme.foam }
        }
    }
}
