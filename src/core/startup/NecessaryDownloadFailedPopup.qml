import Zorbel.Core

ChoicePopup {
    objectName: "NecessaryDownloadFailedPopup"
    picture: "qrc:/core/theme/art/mascot-oops.svg"
    titleTextId: "startup/necessary_failed_title"
    textId: "startup/necessary_failed"
    primaryTextId: "common/retry"
    primaryPicture: "retry"
    secondaryTextId: "common/quit"
    dismissButton: null
}
