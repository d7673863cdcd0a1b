import QtQuick
import Zorbel.Core

ARWarningCondition {
    id: screen

    anchors.fill: parent

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: 940
        spacing: 70

        Panel {
            width: parent.width
            height: words.height + 2 * Theme.margin

            PopIn on scale {}

            Column {
                id: words

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Art { width: parent.width; source: "art/together.svg" }
                LocalizedTextItem { width: parent.width; textId: "startup/warning_title"; font.pixelSize: Theme.titleText }
                LocalizedTextItem {
                    width: parent.width
                    textId: "startup/warning"
                    replacements: [screen.applicationName]
                    font.pixelSize: Theme.bodyText
                    lineHeight: 1.2
                    color: Theme.slate
                }
            }
        }

        GameButton {
            objectName: "WarningOk"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "common/ok"
            picture: "check"
            onClicked: screen.okClicked()

            PopIn on scale { delay: 200 }
        }
    }
}
