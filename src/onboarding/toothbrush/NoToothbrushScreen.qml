import QtQuick
import Zorbel.Onboarding

NoToothbrushPresenter {
    id: screen
    anchors.fill: parent

    NoticePage {
        picture: Qt.resolvedUrl(screen.timedBrushing ? "art/timer.svg" : "art/cup.svg")
        titleTextId: screen.timedBrushing ? "onboarding/timed/title" : "onboarding/noToothbrush/title"
        textId: screen.timedBrushing ? "onboarding/timed/text" : "onboarding/noToothbrush/text"
        replacements: [screen.applicationName]
        onNext: screen.nextClicked()
    }

    BackButton { x: 40; y: 54; width: 144; color: Theme.white; onClicked: screen.backClicked() }
}
