import QtQuick
import Zorbel.Ui

// A row of a ListSelector or a DropDown, named after its list and its label: "Country_France".
Tappable {
    id: row

    // Null for a moment while the list is being destroyed.
    required property ListSelectorBase selector
    required property int index
    required property string modelData
    readonly property bool selected: index === selector?.currentIndex

    objectName: selector?.objectName + "_" + modelData.replace(/\s/g, "")
    width: selector?.width ?? 0
    height: 136
    text: selector?.localized ? translation.text : modelData
    onClicked: selector.SelectItemAt(index)

    LocalizedText { id: translation; textId: row.selector?.localized ? row.modelData : "" }
    Rectangle { anchors { fill: parent; margins: 4 } radius: 36; color: row.selected ? "#D5F7EA" : "transparent"; antialiasing: true }
    GameText { anchors { fill: parent; margins: 10; leftMargin: 40; rightMargin: 120 } text: row.text; font.pixelSize: 44; horizontalAlignment: Text.AlignLeft }
    Tick { anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter } width: 68; radius: 34; checked: row.selected }
}
