import Zorbel.Core

ChoicePopup {
    objectName: "DownloadRequiredPopup"
    picture: Theme.icon("wifi")
    titleTextId: "startup/cellular_title"
    textId: "startup/cellular"
    primaryTextId: "startup/download"
    primaryPicture: "download"
    secondaryTextId: "startup/not_now"
}
