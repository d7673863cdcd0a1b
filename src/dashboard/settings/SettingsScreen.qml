import QtQuick
import Zorbel.Dashboard

SettingsScreenPresenter {
    id: screen

    anchors.fill: parent
    cellularDataButton: cellular
    musicRadioButton: music

    ParentPage {
        titleTextId: "dashboard/tabs/settings"
        bottomInset: tabs.height
        busy: screen.busy
        enabled: !busy
        onBack: screen.backClicked()

        Card {
            visible: screen.accountID !== ""
            padding: 30

            Item {
                width: parent.width
                height: 150

                Art { width: 150; height: 150; source: "qrc:/ui/page/art/guardian.svg" }
                LocalizedTextItem { x: 184; y: 10; width: parent.width - x; height: 56; textId: "settings/account"; font.pixelSize: Theme.smallText; color: Theme.slate; horizontalAlignment: Text.AlignLeft }
                GameText { objectName: "AccountID"; x: 184; y: 66; width: parent.width - x; height: 76; text: screen.accountID; font.pixelSize: 48; horizontalAlignment: Text.AlignLeft }
            }
        }

        ListCard {
            ListRow { objectName: "Language"; textId: "settings/language"; pictureSource: Qt.resolvedUrl("art/language.svg"); valueTextId: screen.languageNameId; onClicked: screen.languageClicked() }
            ListRow { objectName: "Country"; textId: "settings/country"; pictureSource: Qt.resolvedUrl("art/country.svg"); value: screen.countryName; onClicked: screen.countryClicked() }
            ListRow { objectName: "Reminders"; visible: screen.hasReminders; textId: "dashboard/reminders/title"; picture: "bell"; onClicked: screen.remindersClicked() }

            ListRow {
                id: musicRow

                objectName: "MusicRow"
                textId: "settings/music"
                pictureSource: Qt.resolvedUrl("art/music.svg")
                onClicked: music.checked = !music.checked

                RadioButton { id: music; objectName: "Music"; name: musicRow.text }
            }

            ListRow {
                id: cellularRow

                objectName: "CellularRow"
                textId: "settings/cellular"
                picture: "download"
                onClicked: cellular.checked = !cellular.checked

                RadioButton { id: cellular; objectName: "Cellular"; name: cellularRow.text }
            }
        }

        ListCard {
            ListRow { objectName: "About"; textId: "dashboard/about/title"; picture: "tooth"; onClicked: screen.aboutClicked() }
            ListRow { objectName: "Help"; textId: "about/help"; picture: "help"; onClicked: screen.helpClicked() }
            ListRow { objectName: "ContactUs"; textId: "about/contact"; picture: "mail"; onClicked: screen.contactUsClicked() }
            ListRow { objectName: "Shop"; visible: screen.hasShop; textId: "settings/shop"; picture: "brush"; onClicked: screen.shopClicked() }
            ListRow { objectName: "RateApp"; visible: screen.hasRateApp; textId: "settings/rate"; picture: "star"; onClicked: screen.rateAppClicked() }
            ListRow { objectName: "TermsOfUse"; textId: "legal/terms"; picture: "info"; onClicked: screen.termsOfUseClicked() }
            ListRow { objectName: "PrivacyPolicy"; textId: "legal/privacy"; picture: "lock"; onClicked: screen.privacyPolicyClicked() }
        }

        ListCard {
            ListRow { objectName: "RequestData"; visible: screen.hasUserDataRequest; textId: "settings/requestData"; pictureSource: Qt.resolvedUrl("art/letter.svg"); onClicked: screen.requestUserDataClicked() }
            ListRow { objectName: "Logout"; textId: "settings/logout"; pictureSource: Qt.resolvedUrl("art/door.svg"); onClicked: screen.logoutClicked() }
            ListRow { objectName: "DeleteAccount"; textId: "settings/delete"; picture: "trash"; color: Theme.brick; onClicked: screen.deleteAccountClicked() }
        }

        LocalizedTextItem { visible: screen.buildInformation !== ""; width: parent.width; textId: "settings/version"; replacements: [screen.buildInformation]; font.pixelSize: Theme.smallText; color: Theme.slate }
    }

    DashboardTabs { id: tabs; host: "Settings"; enabled: !screen.busy }
    Loader { anchors.centerIn: parent; active: screen.busy; sourceComponent: Spinner { objectName: "Loader" } }
}
