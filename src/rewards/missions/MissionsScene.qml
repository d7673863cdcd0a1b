import QtQuick
import Zorbel.Rewards

MissionsScenePresenter {
    id: scene

    component Tab: Tappable {
        id: tab

        property url picture
        property alias textId: caption.textId
        property bool selected

        width: parent.width / 2
        height: parent.height
        text: caption.text

        Art { x: 36; y: 14; width: 108; source: tab.picture }
        LocalizedTextItem { id: caption; x: 150; y: 20; width: parent.width - 180; height: 100; font.pixelSize: 52; color: tab.selected ? Theme.deepSea : Theme.white }
    }

    anchors.fill: parent
    onRewardPaid: (diamonds, from) => { purse.owed += diamonds; purse.pour(from); confetti.fire() }

    PartyBackdrop { anchors.fill: parent; decorated: false; color1: "#3CC4EA"; color2: "#5F55DC" }
    SoundLoopPlayer { sound: "menu" }
    NavigationRoot { id: screens; anchors { fill: parent; topMargin: 490 } }

    BackButton { x: 40; y: 40; onClicked: scene.backClicked() }
    StreakHUD { x: 290; y: 38; streakPopup: "rewards/missions/BrushingStreakPopup.qml" }

    MissionsProgressPresenter {
        id: overall

        objectName: "MissionsProgress"
        x: 60
        y: 382
        width: 960
        height: 104

        ProgressMeter { x: 50; y: 18; width: 910; height: 72; value: overall.claimed / overall.total }
        OutlinedText { x: 360; y: 23; width: 280; size: Theme.bodyText; text: overall.claimed + "/" + overall.total }
        Art { width: 104; source: "art/trophy.svg"; rotation: -8 }
    }

    Rectangle {
        x: 40
        y: 222
        width: 1000
        height: 150
        radius: height / 2
        color: "#B3123A63"

        Candy {
            x: medals.selected ? width : 0
            width: parent.width / 2
            height: parent.height
            depth: 8

            Behavior on x { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
        }

        Tab { objectName: "MissionsTab"; picture: "art/target.svg"; textId: "missions/missions"; selected: !medals.selected; onClicked: scene.missionsClicked() }
        Tab { id: medals; objectName: "MedalsTab"; x: width; picture: "art/trophy.svg"; textId: "missions/medals"; selected: screens.screen === "Medals"; onClicked: scene.medalsClicked() }
        Tooltip { anchors.fill: medals; index: 1; delay: 2; textId: "missions/tooltip/medals" }
    }

    DiamondPurse { id: purse; x: 700; y: 58 }
    Confetti { id: confetti }
    TooltipOverlay {}
}
