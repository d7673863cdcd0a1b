import Zorbel.Core

ChoicePopup {
    objectName: "DownloadRequiredPopup"
    picture: Qt.resolvedUrl("art/download.svg")
    titleTextId: "startup/cellular_title"
    textId: "startup/cellular"
    primaryTextId: "startup/download"
    primaryPicture: "download"
    secondaryTextId: "startup/not_now"
}
