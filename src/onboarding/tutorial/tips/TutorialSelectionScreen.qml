import QtQuick
import Zorbel.Onboarding

TipSelectionScreenPresenter {
    id: screen

    component TipListCard: Tappable {
        id: card

        property alias textId: caption.textId
        property alias source: picture.source

        width: 452
        height: 520
        text: caption.text

        Panel { anchors.fill: parent }
        Art { id: picture; y: 34; width: parent.width; height: 310 }
        LocalizedTextItem { id: caption; x: 28; y: 350; width: parent.width - 2 * x; height: 140; font.pixelSize: 48 }
    }

    anchors.fill: parent

    BackButton { x: 44; y: 60; onClicked: screen.backClicked() }
    OutlinedText { x: 220; y: 50; width: 640; height: 180; size: 84; textId: "tutorial/title" }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: 70 }
        spacing: 80 + (screen.height - 1920) / 12

        Panel {
            width: 940
            height: 900 + (screen.height - 1920) / 3

            PopIn on scale {}

            Item {
                anchors { fill: parent; margins: 40; bottomMargin: 250 }

                Art { anchors { verticalCenter: parent.verticalCenter; right: parent.right } width: 600; source: "../help/art/brushing.svg"; Sway on rotation { from: -3; to: 3; period: 2600 } }
                Mascot { anchors.bottom: parent.bottom; width: 360 }
            }

            GameButton {
                objectName: "StartTutorial"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
                width: 800
                textId: "tutorial/start"
                picture: "play"
                onClicked: screen.tutorialClicked()
            }
        }

        Row {
            spacing: Theme.gap

            TipListCard { objectName: "HowToPlay"; textId: "tips/howToPlay"; source: "qrc:/ui/tips/art/monsters.svg"; onClicked: screen.howToPlayClicked(); PopIn on scale { delay: 120 } }
            TipListCard { objectName: "Troubleshoot"; textId: "tips/troubleshoot"; source: "qrc:/ui/tips/art/light.svg"; onClicked: screen.troubleshootClicked(); PopIn on scale { delay: 240 } }
        }
    }
}
