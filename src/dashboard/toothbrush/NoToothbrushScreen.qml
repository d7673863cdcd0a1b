import QtQuick
import Zorbel.Dashboard

NoToothbrushScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        id: page

        titleTextId: "dashboard/toothbrush/title"
        onBack: screen.backClicked()

        Art { width: parent.width; height: page.height * 0.32; source: screen.timedBrushing ? "art/timer.svg" : "art/any-brush.svg"; PopIn on scale {} }

        Card {
            titleTextId: screen.timedBrushing ? "dashboard/toothbrush/timed_title" : "dashboard/toothbrush/none_title"

            Paragraph { textId: screen.timedBrushing ? "dashboard/toothbrush/timed" : "dashboard/toothbrush/none"; replacements: [screen.applicationName] }
        }

        footer: GameButton { objectName: "Next"; width: parent.width; picture: "next"; textId: "common/continue"; onClicked: screen.nextClicked() }
    }
}
