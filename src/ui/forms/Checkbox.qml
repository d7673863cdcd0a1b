import QtQuick
import Zorbel.Ui

CheckboxBase {
    id: box

    property alias textId: label.textId
    property alias replacements: label.replacements

    width: parent.width
    implicitHeight: Math.max(130, label.height + 20)

    Tappable {
        objectName: box.objectName
        anchors.fill: parent
        text: label.text
        Accessible.role: Accessible.CheckBox
        Accessible.checked: box.checked
        onClicked: box.checked = !box.checked

        Tick { anchors.verticalCenter: parent.verticalCenter; checked: box.checked; hasError: box.hasError }
        Paragraph { id: label; anchors.verticalCenter: parent.verticalCenter; x: 112; width: parent.width - x; font.pixelSize: Theme.smallText }
    }
}
