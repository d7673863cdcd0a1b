import QtQuick
import Zorbel.Dashboard

ConsentNeededScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        id: page

        titleTextId: "dashboard/consent/title"
        busy: screen.leaving
        onBack: screen.backClicked()

        Art { width: parent.width; height: page.height * 0.25; source: "art/letter.svg"; Sway on rotation { from: -2; to: 2; period: 3600 } }

        Card {
            Paragraph { textId: "dashboard/consent/text"; replacements: [screen.email]; color: Theme.deepSea; horizontalAlignment: Text.AlignHCenter }
            Paragraph { textId: "dashboard/consent/hint"; font.pixelSize: Theme.smallText; horizontalAlignment: Text.AlignHCenter }
        }

        LegalLinks { width: parent.width }

        footer: [
            GameButton {
                objectName: "Resend"
                width: parent.width
                enabled: !busy && !screen.sent
                busy: screen.sending || screen.leaving
                color: screen.sent ? Theme.mint : Theme.sun
                picture: screen.sent ? "check" : "mail"
                textId: screen.sent ? "dashboard/consent/sent" : "dashboard/consent/resend"
                onClicked: screen.resendClicked()
            },
            TextButton { objectName: "ChangeEmail"; width: parent.width; enabled: !screen.leaving; textId: "dashboard/consent/change"; onClicked: screen.changeEmailClicked() }
        ]
    }
}
