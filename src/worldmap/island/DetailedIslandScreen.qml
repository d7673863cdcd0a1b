import QtQuick
import Zorbel.WorldMap

DetailedIslandScreenPresenter {
    id: screen

    anchors.fill: parent
    scrollView: view
    island: scenery

    WorldScrollView {
        id: view

        objectName: "Island"
        anchors.fill: parent
        leeway: Qt.point(0, Math.max(0, scenery.height - height) / 2)

        WorldBackdrop {
            id: scenery

            y: (view.height - height) / 2
            width: view.width
            height: Math.max(fullHeight, view.height)
            look: screen.look
            showTrail: true

            Repeater {
                model: screen.look.starfishes ?? []

                HiddenStarfish {
                    required property int index
                    required property var modelData

                    number: index
                    x: modelData.x - width / 2
                    y: modelData.y - height / 2
                    tilt: modelData.rotation
                }
            }

            overlay: Repeater {
                model: screen.look.levels ?? []

                LevelButton {
                    required property int index
                    required property var modelData

                    level: index
                    x: modelData.x - width / 2
                    y: modelData.y - height / 2
                }
            }
        }
    }

    Column {
        visible: screen.missing
        anchors.centerIn: parent
        spacing: Theme.gap

        Mascot { anchors.horizontalCenter: parent.horizontalCenter; width: 460 }
        LocalizedTextItem { width: 860; textId: "island/missing"; font.pixelSize: Theme.buttonText }
    }

    BackButton { x: 44; y: Theme.margin; onClicked: screen.backClicked() }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 640
        height: 170
        color: "#FFF6DC"
        rim: "#D99A55"

        PopIn on scale { delay: 200 }

        LocalizedTextItem {
            objectName: "IslandName"
            anchors { fill: parent; margins: 16; leftMargin: 30; rightMargin: 30; bottomMargin: 64 }
            textId: screen.worldId ? "WorldName_" + screen.worldId : ""
            font.pixelSize: 64
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 134
        spacing: 10
        scale: 0.9

        CounterPill {
            objectName: "IslandStars"
            anchors.verticalCenter: parent.verticalCenter
            width: 320
            height: 110
            icon: "star"
            text: screen.earnedStars + "/" + screen.totalStars
            color: screen.earnedStars === screen.totalStars ? Theme.sun : Theme.white
        }

        StarfishHUD {}
    }

    IconButton {
        objectName: "SelectYourGear"
        visible: screen.selectsGear
        x: parent.width - width - 34
        y: Theme.margin - 10
        width: 176
        pictureSource: Qt.resolvedUrl("art/gear.svg")
        pictureShare: 0.76
        color: Theme.white
        textId: "island/gear"
        onClicked: screen.selectYourGearClicked()
    }

    Loader { anchors.fill: parent; active: !screen.selectsGear; sourceComponent: MaskChoice {} }
    StarfishReward { anchors.fill: parent }
}
