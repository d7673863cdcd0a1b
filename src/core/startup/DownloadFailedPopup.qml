import Zorbel.Core

ChoicePopup {
    objectName: "DownloadFailedPopup"
    picture: "qrc:/core/theme/art/mascot-oops.svg"
    titleTextId: "startup/optional_failed_title"
    textId: "startup/optional_failed"
    primaryTextId: "common/retry"
    primaryPicture: "retry"
    secondaryTextId: "common/continue"
}
