import QtQuick
import Zorbel.Ui

// The version and the links to help, support and the legal pages, for a ParentPage.
UIAbout {
    id: about

    width: parent.width
    implicitHeight: version.y + version.height

    ListCard {
        id: links

        ListRow { objectName: "AboutHelp"; textId: "about/help"; picture: "help"; onClicked: about.goHelp() }
        ListRow { objectName: "AboutContact"; textId: "about/contact"; picture: "mail"; onClicked: about.goContact() }
        ListRow { objectName: "AboutTerms"; visible: about.hasLegalLinks; textId: "legal/terms"; picture: "info"; onClicked: about.goTerms() }
        ListRow { objectName: "AboutPolicy"; visible: about.hasLegalLinks; textId: "legal/privacy"; picture: "lock"; onClicked: about.goPolicy() }
    }

    LocalizedTextItem { id: version; objectName: "AboutVersion"; y: links.height + Theme.gap; width: parent.width; textId: "about/version"; replacements: [about.versionText]; font.pixelSize: Theme.smallText; color: Theme.slate }
}
