import QtQuick
import Zorbel.WorldMap

MapIslandPresenter {
    id: root

    width: 700
    height: 760

    IslandFigure { island: root; name: "Island_Timer"; textId: "WorldName_Timer"; inviting: true }
}
