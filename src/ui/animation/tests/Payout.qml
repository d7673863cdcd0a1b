import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    LagoonBackdrop { anchors.fill: parent }
    ColorCharacter { id: giver; objectName: "Giver"; x: 300; y: 1300; width: 480; favoriteColor: "Purple"; breathes: false; MouseArea { anchors.fill: parent; onClicked: payout.TriggerSequence(60) } }
    CounterPill { id: pill; objectName: "Total"; x: 700; y: 100; count: counter.value }
    IncrementableCounter { id: counter; delay: 0.1 }
    RewardFlight { id: flight; from: giver; to: pill.picture; onLanded: counter.IncreaseCount() }
    TimeBoxedSequentialVexoEventDispatcher { id: payout; onWhenEventTriggered: flight.launch() }

    TimeBoxedSequentialVexoEventDispatcher { objectName: "Boxed"; initialDelay: 0.5; finishDelay: 0.25 }
    SequentialVexoEventDispatcher { objectName: "Paced"; delayInterval: 0.5 }
    LinearAnimation { objectName: "Highlight"; width: 100; height: 100; movementCurve.type: Easing.OutBack; scaleCurve: [1, 3, 2] }
}
