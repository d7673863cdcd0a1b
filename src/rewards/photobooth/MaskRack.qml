import QtQuick
import Zorbel.Rewards

// The masks of one world, above the worlds.
Item {
    id: rack

    width: 1080
    height: 640

    Art { anchors.fill: parent; source: "art/stage.svg" }

    MaskSelectorPresenter {
        carousel: masks

        CarouselPresenter { id: masks; objectName: "Masks"; y: 70; width: rack.width; height: 320; pitch: 270; sideScale: 0.74 }
    }
    Row {
        objectName: "NoMasks"
        visible: masks.count === 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: Theme.gap

        Mascot { width: 260 }
        LocalizedTextItem { width: 620; height: 260; textId: "booth/empty"; color: Theme.white; font.pixelSize: Theme.buttonText }
    }
    WorldSelectorPresenter {
        id: selector
        carousel: worlds

        Art {
            objectName: "Separator"
            visible: selector.separator > 0
            x: (rack.width - width) / 2 + (selector.separator - 0.5 - worlds.progress) * worlds.pitch
            y: 440
            width: 44
            source: "art/buoy.svg"
        }
        CarouselPresenter { id: worlds; objectName: "Worlds"; y: 400; width: rack.width; height: 220; pitch: 250; sideScale: 0.8 }
    }
}
