import QtQuick
import Zorbel.Dashboard

CountryPickerPopupBase {
    id: root

    objectName: "CountryPickerPopup"
    anchors.fill: parent
    content: frame.message

    ChoiceContent {
        id: frame

        popup: root
        picture: Qt.resolvedUrl("art/country.svg")
        titleTextId: "settings/country"
        primary { textId: "common/save"; enabled: list.changed; greyWhenDisabled: true }

        ListSelector { id: list; objectName: "Country" }
    }
}
