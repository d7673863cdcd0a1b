import QtQuick
import Zorbel.Onboarding

FirstProfilePresenter {
    id: screen

    anchors.fill: parent
    nameField: name
    birthdayField: birthday
    colorInput: colors

    ParentPage {
        titleTextId: "onboarding/profile/title"
        picture: "art/children.svg"
        onBack: screen.backClicked()

        Card {
            NameField { id: name; labelTextId: "onboarding/profile/name"; hintTextId: "onboarding/profile/nameHint"; onAccepted: screen.createClicked() }
            BirthdayField { id: birthday }
            FieldLabel { textId: "onboarding/profile/color" }
            OnboardingFavoriteColorInput { id: colors }
        }

        footer: GameButton { objectName: "Next"; width: parent.width; enabled: screen.canCreate; textId: "common/next"; picture: "next"; onClicked: screen.createClicked() }
    }

    LocalizedAudioItem { textId: "onboarding/profile/voice" }
}
