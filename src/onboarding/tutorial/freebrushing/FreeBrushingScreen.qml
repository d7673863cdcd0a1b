import QtQuick
import Zorbel.Onboarding

FreeBrushingScreenPresenter {
    id: screen

    anchors.fill: parent
    jaw: jaw
    instructionsDuration: 2
    brushOnTheBlueZoneSound: "tutorial/brushBlueZone"
    nextZoneSound: "tutorial/nextZone"
    greatJobSound: "tutorial/greatJob"
    onFinishedChanged: confetti.fire()

    MirrorArea { id: mirror; ToothbrushHeadGlow { anchors.fill: parent } }

    Item {
        id: below

        anchors { top: mirror.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }

        Jaw { id: jaw; anchors { centerIn: parent; verticalCenterOffset: 20 } width: Math.min(900, below.height - 60); height: width; opening: -0.7 }
    }

    BrushPositionPresenter { jaw: jaw }
    ToothbrushBeam { anchors.fill: parent; jaw: jaw; feedbackOutputImage: screen.feedbackOutputImage }
    ZoneGauge { x: screen.zonePoint.x; y: screen.zonePoint.y - 40; fillAmount: screen.fillAmount; visible: !screen.finished }

    TutorialCard {
        objectName: "Instructions"
        anchors { horizontalCenter: parent.horizontalCenter; top: mirror.top; topMargin: 30 }
        width: 900
        height: 240
        visible: opacity > 0 && help.panel === "Brushing"
        opacity: screen.showsInstructions ? 1 : 0
        textId: "tutorial/brushBlueZone"
        source: "qrc:/ui/tips/art/follow.svg"

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
    }

    FreeBrushingTipPresenter {
        id: help

        readonly property bool needsParent: panel.endsWith("GetParent")

        anchors.fill: below
        visible: panel !== "Brushing"

        Rectangle { anchors { fill: parent; topMargin: 44; margins: 22 } radius: 84; color: Theme.veil; antialiasing: true }

        TutorialCard {
            id: card

            objectName: help.panel
            anchors { centerIn: parent; verticalCenterOffset: help.needsParent ? -90 : 0 }
            height: 420
            alert: true
            textId: help.textId
            source: help.needsParent ? "qrc:/onboarding/tutorial/help/art/parent.svg"
                  : help.panel === "FaceNotVisible" ? "qrc:/ui/tips/art/face.svg" : "qrc:/ui/tips/art/brush.svg"
        }

        GameButton {
            objectName: "Tips"
            anchors { horizontalCenter: parent.horizontalCenter; top: card.bottom; topMargin: 54 }
            width: 560
            height: 150
            visible: help.needsParent
            textId: "tutorial/tips"
            picture: "help"
            onClicked: help.tipClicked()
        }
    }

    Loader {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: mirror.bottom }
        active: screen.finished
        sourceComponent: OutlinedText { width: 960; textId: "tutorial/greatJob"; size: 140; color: Theme.sun; PopIn on scale {} }
    }

    Confetti { id: confetti }
}
