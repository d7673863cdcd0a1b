import QtQuick
import Zorbel.Rewards as Rewards
import Zorbel.WorldMap

SelectYourGearScreenPresenter {
    id: screen

    anchors.fill: parent

    SelectedGear { id: worn; onJawImageChanged: jaw.showOff(); onMaskImageChanged: hop.restart() }
    LocalizedText { id: worldName; textId: screen.worldId ? "WorldName_" + screen.worldId : "" }
    LocalizedAudioItem { textId: "gearScreen/title" }

    // It dims the scenery of the scene behind it.
    Rectangle { anchors.fill: parent; color: "#A6301E78" }

    Item {
        id: showcase

        anchors { top: parent.top; topMargin: 230; bottom: play.top; bottomMargin: 10 }
        width: parent.width

        Sunburst { anchors.centerIn: parent; width: 1300; opacity: 0.5 }

        Item {
            anchors.centerIn: parent
            scale: Math.min(1.1, showcase.height / 820)

            DressedFace {
                id: face

                objectName: "MaskPreview"
                visible: items.panel === 0
                anchors.centerIn: parent
                width: 860
                mask: worn.maskImage

                Sway on rotation { from: -3; to: 3; period: 3000 }
                NumberAnimation on scale { id: hop; from: 0.8; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            }

            JawPreview { id: jaw; visible: items.panel === 1; anchors.centerIn: parent }
            BeamPreview { visible: items.panel === 2; anchors.centerIn: parent }
        }
    }

    BackButton { x: 44; y: Theme.margin; onClicked: screen.backClicked() }
    OutlinedText { x: 220; y: Theme.margin; width: parent.width - 280; height: 164; textId: "gearScreen/title" }

    GameButton {
        id: play

        objectName: "Play"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: items.top; bottomMargin: 50 }
        width: 780
        picture: "play"
        text: worldName.text + " " + (screen.level + 1)
        onClicked: screen.playClicked()

        Sway on scale { from: 1; to: 1.04; period: 1500 }
    }

    // Qt Quick has an ItemView of its own.
    Rewards.ItemView { id: items; anchors.bottom: parent.bottom; gear: worn }
}
