import QtQuick
import Zorbel.Dashboard

JawCheckupScreenPresenter {
    id: screen

    anchors.fill: parent
    profile: child
    checkup: shown

    CheckupComponent { id: shown }

    ParentPage {
        id: page
        onBack: screen.backClicked()

        headerAction: ProfilePresenter {
            id: child

            nameLabel: page.titleLabel
            width: 144
            height: 144

            ProfileAvatar { width: parent.width; picture: child.picture }
        }

        Item {
            width: parent.width
            height: 150

            IconButton { objectName: "PreviousBrushing"; visible: !screen.isFirst; width: 140; picture: "left"; textId: "checkup/newer"; onClicked: screen.previousBrushingClicked() }
            IconButton { objectName: "NextBrushing"; visible: !screen.isLast; anchors.right: parent.right; width: 140; picture: "right"; textId: "checkup/older"; onClicked: screen.nextBrushingClicked() }
            GameText { x: 160; width: parent.width - 2 * x; height: 76; text: shown.checkupDate; font.pixelSize: 54 }

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                visible: shown.checkupDate !== ""
                spacing: 14

                TimeOfDayIcon { width: 66; evening: shown.evening }
                GameText { height: 66; text: shown.checkupHour; font.pixelSize: 40; color: Theme.slate }
                Item { width: 20; height: 1 }
                Art { width: 66; source: Theme.icon("clock") }
                LocalizedTextItem { height: 66; textId: "checkup/duration"; replacements: [shown.checkupDuration]; font.pixelSize: 40; color: Theme.slate }
            }
        }

        CheckupJawPresenter {
            id: turntable

            objectName: "CheckupJaw"
            width: parent.width
            height: screen.height - 1170
            jaw: model

            Rectangle {
                anchors.fill: parent
                radius: 48
                border { width: 4; color: "#9DD8EA" }
                antialiasing: true
                gradient: Gradient {
                    GradientStop { position: 0; color: "#D9F4FC" }
                    GradientStop { position: 1; color: "#8EDAF0" }
                }
            }

            Art { anchors { fill: parent; margins: 20 } source: "art/halo.svg"; Sway on scale { from: 0.97; to: 1.02; period: 5000 } }

            Jaw {
                id: model

                anchors { centerIn: parent; verticalCenterOffset: -36 }
                width: Math.min(parent.width - 100, parent.height - 130)
                height: width
                opacity: shown.valid ? 1 : 0.33
                // Its 3D view would take the press that starts a swipe.
                enabled: false
            }

            Row {
                objectName: "GestureHint"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                visible: turntable.resting
                spacing: 36

                Art { width: 130; source: "art/swipe.svg"; Sway on rotation { from: -8; to: 8 } }
                LocalizedTextItem { height: 90; textId: "checkup/swipe"; font.pixelSize: 36 }
            }
        }

        MouthReport { checkup: shown }
    }
}
