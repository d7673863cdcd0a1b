import QtQuick
import Zorbel.Rewards

// A market stall: a showcase that tries the current item out, above the counter that holds them all.
ShopScenePresenter {
    id: shop

    readonly property real spare: height - 1920

    anchors.fill: parent
    onPurchaseSucceeded: { buy.celebrate(); confetti.fire(); jaw.showOff() }
    onPurchaseFailed: buy.refuse()

    SoundLoopPlayer { sound: "shop" }
    SelectedGear {
        id: gear
        onJawImageChanged: jaw.showOff()
    }

    Art { anchors.fill: parent; source: "art/wall.svg"; fillMode: Art.Crop; alignY: 0 }

    Item {
        id: showcase

        x: 70
        y: 280 + shop.spare * 0.1
        width: 940
        height: 870 + shop.spare * 0.78

        Item {
            anchors { fill: parent; margins: 20 }
            clip: true

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "#3B2A8C" }
                    GradientStop { position: 1; color: "#6C63E8" }
                }
            }
            Sunburst { anchors.centerIn: parent; width: 1700; opacity: 0.3; visible: counter.panel !== 0 }

            Item {
                anchors.fill: parent
                visible: counter.panel === 0

                // Stands in for the child while the camera gives no picture.
                DressedFace { anchors.centerIn: parent; anchors.verticalCenterOffset: -40; width: Math.min(parent.height, 1000); mask: gear.maskImage }
                Loader {
                    anchors.fill: parent
                    active: shop.hasCamera
                    sourceComponent: CameraFeedback {
                        objectName: "Mirror"

                        MaskViewer { anchors.fill: parent }
                    }
                }
            }
            JawPreview { id: jaw; anchors.centerIn: parent; anchors.verticalCenterOffset: -20; visible: counter.panel === 1 }
            BeamPreview {
                anchors.centerIn: parent
                height: Math.min(parent.height - 100, 900)
                visible: counter.panel === 2
            }
        }
        BulbFrame { anchors.fill: parent }

        Panel {
            objectName: "ItemImage"
            visible: counter.panel !== 0
            x: -30
            y: 60
            width: 210
            height: width
            rotation: -8
            rim: Theme.edge(Theme.sun)

            Art { anchors { fill: parent; margins: 20 } source: counter.panel === 1 ? gear.jawImage : gear.beamImage }
        }
    }

    Art { width: parent.width; source: "art/awning.svg" }
    BackButton { x: 44; y: 50; onClicked: shop.backClicked() }
    DiamondHUD { id: purse; anchors { right: parent.right; rightMargin: 44 } y: 70 }

    Item {
        id: action

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: showcase.bottom; verticalCenterOffset: 20 }
        width: 560
        height: Theme.buttonHeight

        GameButton {
            objectName: "Equip"
            visible: shop.equippable
            anchors.fill: parent
            picture: "check"
            textId: "shop/equip"
            onClicked: shop.equipClicked()
            Sway on scale { from: 1; to: 1.05; period: 1200 }
        }
        Rectangle {
            objectName: "Equipped"
            visible: shop.equipped
            anchors.centerIn: parent
            width: 480
            height: 116
            radius: height / 2
            color: "#DDF9EE"
            border { width: Theme.outline; color: Theme.edge(Theme.mint) }

            Art { x: 30; y: 24; width: 68; source: Theme.icon("check"); tint: Theme.edge(Theme.mint) }
            LocalizedTextItem {
                anchors { fill: parent; margins: 14; leftMargin: 106; rightMargin: 40 }
                textId: "shop/equipped"
                font.pixelSize: Theme.bodyText
            }
        }
        BuyButton { id: buy; anchors.fill: parent; offered: shop.buyable; price: shop.price; purse: purse; onClicked: shop.buyClicked() }
    }

    ItemView { id: counter; anchors.bottom: parent.bottom; equipButton: action }
    Confetti { id: confetti }
}
