import QtQuick
import Zorbel.Rewards

ShareYourSmileScreenPresenter {
    id: screen

    anchors.fill: parent

    AnimSoundEmitter { id: sounds }
    Timer { interval: 600; running: true; onTriggered: { flash.fire(); sounds.playAnimSound("shutter"); sounds.playAnimSound("smile/title") } }

    Spot { at: 0.125; Ribbon { anchors.centerIn: parent; textId: "smile/title" } }

    Spot {
        at: 0.46

        Burst { id: flash; reach: 800 }
        Art { anchors.centerIn: parent; source: "art/photos.svg"; width: 1000; PopIn on scale { delay: 150 } Sway on rotation { from: -2; to: 2; period: 3000 } }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height * 0.83 - height / 2
        spacing: Theme.gap

        GameButton { objectName: "Photobooth"; textId: "smile/photo"; picture: "camera"; onClicked: screen.shopPhotoboothClicked() }
        GameButton { objectName: "Home"; textId: "common/home"; picture: "home"; color: Theme.mint; onClicked: screen.homeClicked() }
    }
}
