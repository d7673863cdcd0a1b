import QtQuick
import Zorbel.Rewards

// A little theatre: the camera picture between its curtains, above the masks and the worlds they come from.
ShopActivityInstaller {
    anchors.fill: parent

    SoundLoopPlayer { sound: "booth" }

    PictureTakerPresenter {
        id: booth

        anchors.fill: parent
        viewfinder: viewfinder

        Rectangle {
            id: viewfinder

            width: parent.width
            height: rack.y
            color: Theme.lagoon
            clip: true

            CameraFeedback { objectName: "Mirror"; anchors.fill: parent }
            MaskViewer { anchors.fill: parent }
            FlavourLogo {
                objectName: "BrandLogo"
                visible: booth.capturing && booth.hasBrandLogo
                anchors { right: parent.right; bottom: parent.bottom; margins: 40 }
                width: 440
            }
        }

        // All that must stay out of the photo.
        Item {
            anchors.fill: parent
            opacity: booth.capturing ? 0 : 1
            enabled: !preview.visible

            Art { width: parent.width; source: "art/curtains.svg" }
            MaskRack { id: rack; anchors.bottom: parent.bottom; enabled: !booth.counting }

            BackFromShopPresenter {
                id: exit
                x: 44
                y: 50

                BackButton {
                    objectName: exit.leadsToMap ? "Back" : "Home"
                    picture: exit.leadsToMap ? "back" : "home"
                    textId: exit.leadsToMap ? "common/back" : "common/home"
                    onClicked: exit.clicked()
                }
            }
            DiamondHUD { id: purse; anchors { right: parent.right; rightMargin: 44 } y: 70 }

            BuyableItemPresenter {
                id: offer

                x: parent.width / 2
                y: rack.y - 130
                visible: !booth.counting
                onMaskPurchaseSucceeded: { buy.celebrate(); confetti.fire() }
                onMaskPurchaseFailed: buy.refuse()

                IconButton {
                    objectName: "Shutter"
                    visible: offer.availableMaskSelected
                    anchors.centerIn: parent
                    width: 250
                    color: Theme.sun
                    pictureSource: Qt.resolvedUrl("art/camera.svg")
                    textId: "booth/shutter"
                    onClicked: booth.shutterClicked()
                    Sway on scale { from: 1; to: 1.06; period: 1400 }
                }
                Panel {
                    objectName: "LockPanel"
                    visible: offer.lockedMaskSelected
                    anchors.centerIn: parent
                    width: 820
                    height: 170

                    Art { x: 34; y: 30; width: 110; source: Theme.icon("lock"); tint: Theme.grape }
                    LocalizedTextItem {
                        anchors { fill: parent; margins: 20; leftMargin: 160 }
                        textId: "booth/locked"
                        font.pixelSize: Theme.bodyText
                    }
                }
                BuyButton {
                    id: buy
                    anchors.centerIn: parent
                    offered: offer.buyableMaskSelected
                    price: offer.price
                    purse: purse
                    onClicked: offer.buyClicked()
                }
            }

            PhotoCountdown { anchors.fill: parent; floor: rack.y; running: booth.counting; seconds: booth.validationAnimationTime }
            PhotoThumbnail { x: 50; y: rack.y - height - 270; ratio: preview.ratio }
            Confetti { id: confetti }
        }

        PhotoPreview { id: preview; anchors.fill: parent }
    }
}
