import QtQuick
import Zorbel.Dashboard

TipSelectionScreenPresenter {
    id: screen

    component Subject: Tappable {
        id: subject

        property alias titleTextId: title.textId
        property alias summaryTextId: summary.textId
        property list<url> pictures

        width: parent.width
        text: title.text

        Card { height: parent.height }

        Repeater {
            model: subject.pictures.length

            Art {
                id: picture

                required property int index
                readonly property int side: [-1, 1, 0][index]

                anchors { centerIn: stand; horizontalCenterOffset: side * 290; verticalCenterOffset: side ? 20 : 0 }
                width: Math.min(stand.height, 480) * (side ? 0.68 : 1)
                height: width
                rotation: side * 7
                source: subject.pictures[index]
                PopIn on scale { delay: 80 * picture.index }
            }
        }

        Item { id: stand; y: 30; width: parent.width; height: title.y - y - 10 }
        LocalizedTextItem { id: title; x: 40; y: summary.y - height; width: parent.width - 2 * x; height: 90; font.pixelSize: 58 }
        LocalizedTextItem { id: summary; x: 60; y: parent.height - height - 30; width: parent.width - 2 * x; height: 110; font.pixelSize: 40; color: Theme.slate }
    }

    readonly property real subjectHeight: (height - tabs.height - 436) / 2

    anchors.fill: parent

    ParentPage {
        titleTextId: "dashboard/tabs/tips"
        bottomInset: tabs.height
        onBack: screen.backClicked()

        Subject {
            objectName: "HowToPlay"
            height: screen.subjectHeight
            titleTextId: "tips/howToPlay"
            summaryTextId: "dashboard/tips/howToPlay"
            pictures: ["qrc:/ui/tips/art/follow.svg", "qrc:/ui/tips/art/rewards.svg", "qrc:/ui/tips/art/monsters.svg"]
            onClicked: screen.howToPlayClicked()
        }

        Subject {
            objectName: "Troubleshoot"
            height: screen.subjectHeight
            titleTextId: "tips/troubleshoot"
            summaryTextId: "dashboard/tips/troubleshoot"
            pictures: ["qrc:/ui/tips/art/light.svg", "qrc:/ui/tips/art/brush.svg", "qrc:/ui/tips/art/face.svg"]
            onClicked: screen.troubleshootClicked()
        }
    }

    DashboardTabs { id: tabs; host: "TipSelection" }
}
