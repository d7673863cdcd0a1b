import QtQuick
import Zorbel.Onboarding

FirstRemindersPresenter {
    id: screen

    anchors.fill: parent
    list: reminders

    ParentPage {
        titleTextId: "onboarding/reminders/title"
        picture: "art/alarm.svg"
        pictureHeight: Math.min(height - 1700, 420)
        introTextId: "onboarding/reminders/text"
        onBack: screen.backClicked()

        ReminderList { id: reminders }

        footer: GameButton { objectName: "Next"; width: parent.width; textId: "common/save"; picture: "check"; onClicked: screen.nextClicked() }
    }
}
