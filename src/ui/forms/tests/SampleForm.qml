import QtQuick
import Zorbel.Ui

Node {
    id: root

    property int accepted
    property int steps: 1

    anchors.fill: parent

    ParentPage {
        titleTextId: "releaseNotes/title"

        Card {
            FormField { objectName: "Name"; labelTextId: "about/contact"; hintTextId: "birthday/empty"; picture: "person"; mandatory: true; onAccepted: root.accepted++ }
            CodeField { objectName: "Code"; labelTextId: "gate/validate" }
            Checkbox { objectName: "Agree"; textId: "tips/twiceText" }
            OnboardingFavoriteColorInput {}
            DropDown { objectName: "Language" }
        }

        ListCard {
            ListRow { textId: "reminders/morning"; picture: "bell"; RadioButton { objectName: "Switch"; showStateText: true } }
            ListRow { textId: "tips/twice"; picture: "clock"; Stepper { objectName: "Steps"; text: root.steps; canDecrease: root.steps > 0; onDecreased: root.steps--; onIncreased: root.steps++ } }
            ListRow { objectName: "Last"; textId: "about/help"; valueTextId: "colors/purple"; picture: "globe" }
        }

        footer: GameButton { objectName: "Save"; width: parent.width; textId: "common/save"; picture: "check" }
    }
}
