import QtQuick
import Zorbel.Dashboard

AboutScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: "dashboard/about/title"
        onBack: screen.backClicked()

        Card {
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Art { width: 280; height: 280; source: "qrc:/core/theme/art/mascot.svg"; Sway on rotation { from: -3; to: 3; period: 3000 } }
                FlavourLogo { anchors.verticalCenter: parent.verticalCenter; width: 580 }
            }

            Paragraph { textId: "dashboard/about/content"; replacements: [screen.applicationName]; horizontalAlignment: Text.AlignHCenter }
            TextButton { objectName: "PoweredByVantrel"; width: parent.width; textId: "dashboard/about/poweredBy"; onClicked: screen.poweredByVantrelClicked() }
        }

        Card {
            titleTextId: "settings/language"

            LanguageSelectorDropdown {
                width: parent.width
                height: languages.height
                dropdown: languages

                DropDown { id: languages; objectName: "LanguageDropdown" }
            }
        }

        AboutPanel {}
    }
}
