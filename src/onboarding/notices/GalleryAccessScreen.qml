import QtQuick
import Zorbel.Onboarding

GalleryAccessExplanationPresenter {
    id: screen
    anchors.fill: parent

    NoticePage {
        picture: "art/gallery.svg"
        titleTextId: "onboarding/gallery/title"
        textId: "onboarding/gallery/text"
        onNext: screen.nextClicked()
    }
}
