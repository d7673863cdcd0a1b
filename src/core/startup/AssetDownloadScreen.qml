import QtQuick
import Zorbel.Core

AssetDownloadPresenter {
    id: screen

    anchors.fill: parent

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -80 }
        width: 860
        spacing: Theme.gap

        Mascot { anchors.horizontalCenter: parent.horizontalCenter; width: 620 }
        OutlinedText { width: parent.width; height: 190; textId: "startup/downloading" }
        ProgressMeter { width: parent.width; value: screen.progress; fill: Theme.sun }
        OutlinedText { objectName: "DownloadProgress"; width: parent.width; text: screen.percent + " %" }
    }
}
