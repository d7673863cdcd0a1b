import QtQuick
import Zorbel.Ui

// The diamond counter, for a screen that pays. It holds back what is `owed` until pour() has flown it in.
DiamondHUDPresenter {
    id: purse

    property int owed
    // The pictures that have yet to land; each brings its share.
    property int flyers

    function pour(from: Item) { flight.from = from; flyers = 14; dispatcher.TriggerSequence(flyers) }

    objectName: "DiamondHUD"
    implicitWidth: 340
    implicitHeight: pill.implicitHeight

    CounterPill { id: pill; anchors.fill: parent; count: purse.count - purse.owed }
    TimeBoxedSequentialVexoEventDispatcher { id: dispatcher; maxDuration: 0.7; onWhenEventTriggered: flight.launch() }
    AnimSoundEmitter { id: sounds }

    RewardFlight {
        id: flight

        to: pill.picture
        onLanded: { purse.owed -= Math.ceil(purse.owed / Math.max(1, purse.flyers--)); sounds.playAnimSound("diamond") }
    }
}
