import QtQuick
import Zorbel.Rewards

// A price that fills up as the child saves towards it, and the two answers to pressing it.
Item {
    id: offer

    property bool offered
    property int price
    required property DiamondHUD purse
    readonly property bool affordable: purse.count >= price

    signal clicked()

    function celebrate() {
        sounds.playAnimSound("unlock")
        sparks.fire()
        payment.restart()
    }
    function refuse() {
        sounds.playAnimSound("error")
        sounds.playAnimSound("gear/saveUp")
        refusal.restart()
    }

    implicitWidth: 560
    implicitHeight: Theme.buttonHeight
    onPriceChanged: { refusal.stop(); advice.scale = button.x = 0 }

    AnimSoundEmitter { id: sounds }

    GameButton {
        id: button
        objectName: "Buy"
        visible: offer.offered
        width: offer.width
        height: offer.height
        color: offer.affordable ? Theme.sun : Theme.white
        picture: "diamond"
        text: offer.price
        Accessible.name: caption.text
        onClicked: offer.clicked()

        ProgressMeter {
            visible: !offer.affordable
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
            width: parent.width * 0.72
            height: 48
            fill: "#B99BFF"
            value: Math.max(0.01, offer.purse.count / Math.max(1, offer.price))
        }
        LocalizedText { id: caption; textId: "gear/buy"; replacements: [offer.price] }
    }

    Panel {
        id: advice
        objectName: "SaveUp"
        visible: offer.offered && scale > 0
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 50 }
        width: 860
        height: 250
        scale: 0
        transformOrigin: Item.Bottom

        Mascot { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 190; height: 200 }
        LocalizedTextItem {
            x: 230
            y: 22
            width: 596
            height: 80
            textId: "gear/missing"
            replacements: [offer.price - offer.purse.count]
            font.pixelSize: Theme.buttonText
            color: Theme.edge(Theme.grape)
        }
        LocalizedTextItem { x: 230; y: 104; width: 596; height: 120; textId: "gear/saveUp"; font.pixelSize: Theme.smallText }
    }
    Burst { id: sparks; anchors.centerIn: parent; reach: 380 }
    RewardFlight { id: diamonds; from: offer.purse.picture; to: offer; duration: 0.5 }

    SequentialAnimation {
        id: payment
        loops: 6
        ScriptAction { script: diamonds.launch() }
        PauseAnimation { duration: 60 }
    }
    SequentialAnimation {
        id: refusal
        ParallelAnimation {
            NumberAnimation { target: button; property: "x"; from: 60; to: 0; duration: 700; easing.type: Easing.OutElastic }
            NumberAnimation { target: advice; property: "scale"; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 2600 }
        NumberAnimation { target: advice; property: "scale"; to: 0; duration: Theme.quick }
    }
}
