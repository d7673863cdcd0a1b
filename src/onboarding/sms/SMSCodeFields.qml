import QtQuick
import Zorbel.Onboarding

SMSCodeForm {
    id: form

    // Enter was pressed in the code.
    signal accepted

    width: parent.width
    implicitHeight: card.height
    phoneField: phone
    codeField: code

    Card {
        id: card

        FormField { id: phone; objectName: "PhoneNumber"; labelTextId: "onboarding/sms/phone"; errorTextId: "onboarding/sms/phoneRule"; picture: "phone"; inputMethodHints: Qt.ImhDialableCharactersOnly; onAccepted: form.sendClicked() }

        GameButton {
            objectName: "SendCode"
            width: parent.width
            height: Theme.touch
            color: Theme.mint
            busy: form.sending
            enabled: !form.countingDown
            greyWhenDisabled: form.countingDown
            textId: form.countingDown ? "onboarding/sms/countDown" : "onboarding/sms/send"
            replacements: [form.secondsLeft]
            onClicked: form.sendClicked()
        }

        CodeField { id: code; objectName: "Code"; labelTextId: "onboarding/sms/code"; errorTextId: "onboarding/sms/codeRule"; onAccepted: form.accepted() }
    }
}
