import QtQuick
import Zorbel.Ui

// The wide card of the parents' lists.
ProfileButton {
    id: card

    width: 960
    height: 260

    ProfileStatusPlate {
        id: plate
        card: card

        ProfileAvatar { x: 30; anchors.verticalCenter: parent.verticalCenter; width: 200; picture: card.picture }

        GameText {
            x: 266
            y: 34
            width: parent.width - x - 80
            height: 90
            text: card.name
            color: plate.ink
            font.pixelSize: Theme.buttonText
            horizontalAlignment: Text.AlignLeft
        }

        Row {
            x: 262
            y: 134
            spacing: Theme.gap

            CounterPill { height: 90; icon: "diamond"; count: card.diamonds; color: Theme.foam }
            CounterPill { height: 90; icon: "star"; count: card.stars; color: Theme.foam }
        }
    }
}
