import QtQuick
import Zorbel.Rewards

// A toothbrush tickles a germ with the selected beam. The germ is at the upper right and the brush at the lower left.
Item {
    id: preview

    width: 860
    height: 760

    Art {
        id: germ
        x: preview.width - width - 20
        width: 300
        source: "art/germ.svg"
        Sway on y { from: 30; to: 110; period: 2600 }
        Sway on rotation { from: -8; to: 8; period: 700 }
        NumberAnimation on scale { id: flinch; running: false; from: 0.9; to: 1; duration: 180 }
    }
    Art { id: brush; x: 10; anchors.bottom: parent.bottom; width: 300; source: "art/brush.svg" }
    ParticleBeam {
        anchors.fill: parent
        from: Qt.point(brush.x + 230, brush.y + 80)
        to: Qt.point(germ.x + germ.width / 2, germ.y + germ.height / 2)
        active: preview.visible
        muted: true
        onHit: flinch.restart()
    }
}
