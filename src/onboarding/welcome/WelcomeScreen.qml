import QtQuick
import Zorbel.Onboarding

WelcomeScreenPresenter {
    id: screen
    anchors.fill: parent

    FlavourLogo { id: logo; anchors.horizontalCenter: parent.horizontalCenter; y: screen.height * 0.16 - 230; width: 780; PopIn on scale { delay: 150 } }
    OnboardingSecretMenuTrigger { anchors.fill: logo; SecretButton {} }

    CarouselPresenter {
        id: carousel

        objectName: "WelcomeCarousel"
        anchors { top: logo.bottom; bottom: pagination.top; margins: 20 }
        width: parent.width
        clip: true
        onPanelChanged: screen.pageChanged()

        WelcomeSlide {
            picture: "art/monsters.svg"
            titleTextId: "onboarding/welcome/monstersTitle"
            textId: "onboarding/welcome/monsters"

            Mascot { anchors { centerIn: parent; horizontalCenterOffset: 10 } width: parent.width * 0.7 }
        }

        WelcomeSlide { picture: "art/islands.svg"; titleTextId: "onboarding/welcome/islandsTitle"; textId: "onboarding/welcome/islands" }
        WelcomeSlide { picture: "art/progress.svg"; titleTextId: "onboarding/welcome/progressTitle"; textId: "onboarding/welcome/progress" }
    }

    CarouselPagination {
        id: pagination

        anchors { horizontalCenter: parent.horizontalCenter; bottom: actions.top; bottomMargin: 56 }
        carousel: carousel
    }

    Column {
        id: actions

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: screen.height * 0.16 - 230 }
        width: 860
        spacing: Theme.gap

        GameButton {
            objectName: "GetStarted"
            width: parent.width
            height: 196
            textId: "onboarding/getStarted"
            picture: "play"
            Component.onCompleted: forceActiveFocus()
            onClicked: screen.getStartedClicked()

            Sway on scale { from: 1; to: 1.03; period: 1600 }
        }

        GameButton { objectName: "GoToLogin"; width: parent.width; height: 150; color: Theme.white; textId: "onboarding/haveAccount"; onClicked: screen.loginClicked() }
    }

    LocalizedAudioItem { textId: "onboarding/welcome/voice" }
}
