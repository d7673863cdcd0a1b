import QtQuick
import Zorbel.WorldMap

WorldPresenter {
    id: world

    width: 700
    height: 760

    IslandFigure {
        id: figure

        island: world
        name: "Island_" + world.worldId
        textId: world.worldId ? "WorldName_" + world.worldId : ""
        inviting: world.isCurrent
        unveiledSound: "map/newIsland"

        Row {
            visible: world.lock !== "BrushNeeded"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            opacity: figure.unveiling ? 0 : 1

            Art { visible: world.lock === "Locked"; width: 64; source: Theme.icon("lock") }
            Art { width: 64; source: Theme.icon("star") }

            GameText {
                height: 68
                font.pixelSize: Theme.bodyText
                text: world.lock === "Locked" ? world.starsToUnlock : world.earnedStars + "/" + world.totalStars
            }
        }
    }
}
