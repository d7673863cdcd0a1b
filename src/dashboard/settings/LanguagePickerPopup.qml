import QtQuick
import Zorbel.Dashboard

LanguagePickerPopupBase {
    id: root

    objectName: "LanguagePickerPopup"
    anchors.fill: parent
    content: frame.message

    ChoiceContent {
        id: frame

        popup: root
        picture: Qt.resolvedUrl("art/language.svg")
        titleTextId: "settings/language"
        primary { textId: "common/save"; enabled: list.changed; greyWhenDisabled: true }

        ListSelector { id: list; objectName: "Language"; localized: true }
    }
}
