import QtQuick
import Zorbel.WorldMap

// A wooden deck with the photo booth, the shop and the missions.
WorldMapMenuPresenter {
    id: menu

    height: 290
    missionsTooltip: tooltip

    Art { anchors.bottom: parent.bottom; width: parent.width; source: "art/deck.svg" }
    // Keeps a tap beside a button from reaching the island beneath.
    MouseArea { anchors { fill: parent; topMargin: 100 } }

    component MenuButton: CaptionedButton { width: 196; color: Theme.white; pictureShare: 0.7 }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 130

        MenuButton {
            objectName: "PhotoBooth"
            pictureSource: Qt.resolvedUrl("art/booth.svg")
            textId: "home/booth"
            onClicked: menu.photoBoothClicked()
        }

        MenuButton {
            objectName: "Shop"
            pictureSource: Qt.resolvedUrl("art/shop.svg")
            textId: "map/shop"
            onClicked: menu.shopClicked()

            NewsBadge { objectName: "UnseenMarker"; visible: menu.hasUnseenMasks }
        }

        MenuButton {
            objectName: "Missions"
            visible: menu.hasMissions
            pictureSource: Qt.resolvedUrl("art/missions.svg")
            textId: "map/missions"
            onClicked: menu.missionsClicked()

            NewsBadge { objectName: "MissionsCount"; visible: menu.missionsCount > 0; text: menu.missionsCount }

            Tooltip {
                id: tooltip

                anchors.fill: parent
                initializeOnAwake: false
                delay: 0.8
                textId: "map/missionsTooltip"
            }
        }
    }
}
