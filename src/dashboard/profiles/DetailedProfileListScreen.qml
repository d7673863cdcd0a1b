import QtQuick
import Zorbel.Dashboard

DetailedProfileListScreenPresenter {
    id: screen

    anchors.fill: parent
    brushDuration: duration
    spitRadioButton: spit
    profileDetailGenerator: days

    ParentPage {
        titleTextId: "dashboard/profiles/title"
        bottomInset: tabs.height
        headerAction: BetaTestButton { visible: screen.hasBetaTest; onClicked: screen.betaTestClicked() }
        onBack: screen.backClicked()

        ProfileCarousel { centredCard: screen.centredCard; onAddClicked: screen.createClicked() }

        ListCard {
            visible: screen.hasProfile

            ListRow {
                textId: "dashboard/profiles/duration"
                picture: "clock"
                focusPolicy: Qt.NoFocus
                down: false

                BrushDuration {
                    id: duration

                    width: stepper.width
                    height: stepper.height

                    Stepper {
                        id: stepper

                        objectName: "Duration"
                        text: duration.durationText
                        canDecrease: duration.canDecrease
                        canIncrease: duration.canIncrease
                        onDecreased: duration.minusClicked()
                        onIncreased: duration.plusClicked()
                    }
                }
            }

            ListRow {
                id: spitRow

                textId: "dashboard/profiles/spit"
                pictureSource: "qrc:/dashboard/profiles/art/spit.svg"
                onClicked: spit.checked = !spit.checked

                RadioButton { id: spit; objectName: "PauseToSpit"; name: spitRow.text }
            }

            ListRow { objectName: "Toothbrush"; textId: "dashboard/toothbrush/title"; pictureSource: screen.toothBrushIcon; valueTextId: screen.toothBrushTextId; onClicked: screen.brushClicked() }
            ListRow { objectName: "Details"; textId: "dashboard/profiles/details"; picture: "edit"; onClicked: screen.detailsClicked() }
        }

        ProfileDetailGenerator { id: days }
    }

    DashboardTabs { id: tabs; host: "DetailedProfileList" }
    ReleaseNotePresenter {}
}
