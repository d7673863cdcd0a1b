import QtQuick
import Zorbel.Ui

// Lay it over a control: a ring around that, a hand that taps it, and a bubble with a text on the roomier side.
TooltipPresenter {
    id: tooltip

    property alias textId: label.textId

    tooltipPopup: popup

    Item {
        id: popup

        readonly property bool above: tooltip.spot.y + tooltip.spot.height / 2 > height / 2
        readonly property real middle: tooltip.spot.x + tooltip.spot.width / 2
        property real beat

        function isBackKey(event): bool { return event.key === Qt.Key_Escape || event.key === Qt.Key_Back }

        anchors.fill: parent
        visible: tooltip.shown
        // While it shows, Escape or a device's back key hides it, as a tap does, and never leaves the screen behind.
        onVisibleChanged: visible ? forceActiveFocus() : focus = false
        Keys.onShortcutOverride: event => event.accepted = isBackKey(event)
        Keys.onPressed: event => {
            if (isBackKey(event) && !event.isAutoRepeat) {
                event.accepted = true;
                tooltip.tapped();
            }
        }

        NumberAnimation on beat { from: 0; to: 1; duration: 1100; loops: Animation.Infinite; running: tooltip.shown }

        MouseArea {
            objectName: "TooltipSpot"
            x: tooltip.spot.x - 16
            y: tooltip.spot.y - 16
            width: tooltip.spot.width + 32
            height: tooltip.spot.height + 32
            Accessible.name: label.text
            onClicked: tooltip.tapped()

            Repeater {
                model: 2

                Rectangle {
                    required property int index

                    anchors { fill: parent; margins: -6 - index * 40 * popup.beat }
                    radius: Theme.radius - anchors.margins
                    color: "transparent"
                    border { width: 10; color: Theme.sun }
                    opacity: 1 - index * popup.beat
                }
            }
        }

        Rectangle {
            id: bubble

            readonly property real wanted: popup.above ? tooltip.spot.top - height - 190 : tooltip.spot.bottom + 190

            x: Math.max(Theme.gap, Math.min(popup.middle - width / 2, popup.width - width - Theme.gap))
            y: Math.max(Theme.gap, Math.min(wanted, popup.height - height - Theme.gap))
            width: 780
            height: Math.max(label.implicitHeight + 2 * Theme.gap, 200)
            radius: Theme.radius
            color: Theme.white
            border { width: Theme.outline; color: Theme.sun }
            scale: tooltip.shown ? 1 : 0.4

            Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

            LocalizedTextItem {
                id: label
                anchors.centerIn: parent
                width: bubble.width - 2 * Theme.margin
                font.pixelSize: Theme.buttonText
            }

            MouseArea { objectName: "Tooltip"; anchors.fill: parent; Accessible.name: label.text; onClicked: tooltip.tapped() }
        }

        Art {
            source: "art/hand.svg"
            width: 150
            x: popup.middle - width / 2
            y: (popup.above ? tooltip.spot.top - height + 30 : tooltip.spot.bottom - 30)
               + (popup.above ? -24 : 24) * Math.sin(popup.beat * Math.PI)
            rotation: popup.above ? 180 : 0
        }
    }
}
