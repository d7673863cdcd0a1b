import QtQuick
import Zorbel.Onboarding

ConsentNeededScreenPresenter {
    id: screen
    anchors.fill: parent

    NoticePage {
        picture: "art/consent.svg"
        titleTextId: "onboarding/consent/title"
        textId: "onboarding/consent/text"
        replacements: [screen.email]
        buttonTextId: "common/play"
        buttonPicture: "play"
        onNext: screen.nextClicked()
    }
}
