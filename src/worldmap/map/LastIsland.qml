import QtQuick
import Zorbel.WorldMap

MapIslandPresenter {
    id: root

    width: 700
    height: 760

    IslandFigure { island: root; name: "Island_LastWorld"; textId: "WorldName_LastWorld"; inviting: true }
}
