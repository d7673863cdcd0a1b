import Zorbel.Core

ChoicePopup {
    objectName: "TermsPopup"
    picture: "qrc:/core/theme/art/mascot.svg"
    titleTextId: "startup/terms_title"
    textId: "startup/terms"
    primaryTextId: "startup/agree"
    primaryPicture: "check"
    secondaryTextId: "startup/disagree"
    dismissButton: null

    LegalLinks { width: parent.width }
}
