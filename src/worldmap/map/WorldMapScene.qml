import QtQuick
import Zorbel.WorldMap

WorldMapPresenter {
    id: map

    anchors.fill: parent
    scrollView: column

    SoundLoopPlayer { sound: "voyage" }
    SeasonalElementsPresenter { id: season }
    Sea { anchors.fill: parent; night: season.isHalloween; scrolled: column.scrolled.y * 0.8 }

    WorldScrollView {
        id: column

        objectName: "Map"
        anchors.fill: parent
        gapBetweenElements: 0
        leeway: Qt.point(0, 120)

        // The voyage starts from the beach, below the first island.
        Beach {
            visible: y < map.height + 400
            y: map.firstIsland ? map.firstIsland.y + 1080 : 2 * map.height
            z: 200
            night: season.isHalloween

            Art { source: "art/pier.svg"; width: 300; x: 390; y: -200 }
            Mascot { width: 300; x: 400; y: -290 }
            Critter { kind: season.isHalloween ? "pumpkin" : "crab"; x: 170; y: -20; width: 200 }
            Critter { kind: season.isHalloween ? "pumpkin" : "ball"; x: 710; y: 0; width: 170 }
        }
    }

    // The islands pass beneath it, so that the counters never lie on one.
    Art { source: "art/cloud-bank.svg"; width: parent.width; tint: season.isHalloween ? "#8E86D8" : "transparent" }
    BackToHomeButton {}

    Row {
        anchors { right: parent.right; rightMargin: 44 }
        y: 80
        spacing: 24

        StarHUD {}
        DiamondHUD {}
    }

    WorldMapMenu { anchors.bottom: parent.bottom; width: parent.width }
    TooltipOverlay {}
}
