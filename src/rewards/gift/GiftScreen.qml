import QtQuick
import Zorbel.Rewards

GiftScreenPresenter {
    id: screen

    // From 0 to 1 as the gift comes out of its box.
    property real revealed

    anchors.fill: parent
    giftOpeningAnimationTime: 5
    introAnimator: boxes
    giftBoxAnimator: boxes

    StateAnimator {
        id: boxes

        AnimatorState { name: "Intro"; length: 0.9; onEntered: sounds.playAnimSound("gift/pick") }
        AnimatorState { id: shake; name: "Shake"; trigger: "Popout"; length: 1; next: "Open"; onEntered: sounds.playAnimSound("boing") }

        AnimatorState {
            id: open

            name: "Open"
            length: 0.6
            onEntered: { burst.fire(); confetti.fire(); sounds.playAnimSound(screen.giftIsMask ? "fanfare" : "treasure"); reveal.start() }
            onEnded: if (screen.giftIsMask) sounds.playAnimSound("gift/mask")
        }
    }

    NumberAnimation { id: reveal; target: screen; property: "revealed"; to: 1; duration: 700; easing.type: Easing.OutBack }
    AnimSoundEmitter { id: sounds }

    // A mask is rare: the lights go down for it.
    Rectangle { anchors.fill: parent; color: "#2B1B6B"; opacity: screen.giftIsMask ? 0.8 * shake.progress : 0 }

    Spot { at: 0.125; z: 1; Ribbon { anchors.centerIn: parent; textId: open.progress > 0 ? "gift/surprise" : "gift/pick" } }

    // The guardian of the boxes, who jumps out of the way.
    Spot {
        at: 0.43
        scale: Math.max(0, 1 - 2.5 * shake.progress)
        rotation: 200 * shake.progress

        Mascot { anchors.centerIn: parent; width: 640; PopIn on scale { delay: 200 } }
    }

    Spot {
        id: prize

        objectName: "Gift"
        at: 0.75 - 0.35 * screen.revealed
        visible: screen.revealed > 0
        scale: screen.revealed

        Sunburst { anchors.centerIn: parent; scale: 1.5 }

        Item {
            anchors.centerIn: parent
            width: 780
            height: width

            Sway on rotation { from: -4; to: 4 }

            Art { anchors.fill: parent; visible: screen.giftIsMask; source: "art/wearer.svg" }
            Art { objectName: "MaskGift"; anchors.fill: parent; visible: screen.giftIsMask; source: screen.maskLook.image ?? "" }
            Art { y: 30; width: parent.width; visible: !screen.giftIsMask; source: "../diamonds/art/heap.svg" }
            OutlinedText { y: 440; width: parent.width; visible: !screen.giftIsMask; size: 190; color: Theme.sun; text: "+" + screen.diamondsGift }
        }

        OutlinedText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 400
            width: 960
            size: 64
            textId: screen.giftIsMask ? "gift/mask" : "gift/diamonds"
            replacements: [screen.diamondsGift]
        }
    }

    Spot {
        id: shelf

        at: 0.74 + 0.07 * gathered

        readonly property real gathered: Math.min(1, 3 * shake.progress)

        Repeater {
            model: 3

            Item {
                id: place

                required property int index
                readonly property bool picked: index === screen.pickedGift

                x: 340 * (index - 1) * (picked ? 1 - shelf.gathered : 1)
                scale: picked ? 1 + 0.25 * shelf.gathered : 1 - shelf.gathered
                rotation: picked ? 12 * shake.progress * Math.sin(12 * Math.PI * shake.progress) : 0

                GiftBox {
                    objectName: "Gift" + place.index
                    anchors.centerIn: parent
                    variant: place.index
                    opened: open.progress
                    enabled: screen.canPick
                    onClicked: screen.giftClicked(place.index)

                    PopIn on scale { delay: 250 + 140 * place.index }
                }
            }
        }

        Burst { id: burst; y: -120; reach: 620; source: screen.giftIsMask ? Theme.icon("star") : Theme.icon("diamond") }
    }

    Confetti { id: confetti; z: 1 }
}
