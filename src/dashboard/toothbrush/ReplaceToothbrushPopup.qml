import QtQuick
import Zorbel.Dashboard

ChoicePopup {
    objectName: "ReplaceToothbrushPopup"
    picture: "qrc:/dashboard/toothbrush/art/great.svg"
    titleTextId: "dashboard/toothbrush/replace_title"
    textId: "dashboard/toothbrush/replace"
    primaryTextId: "common/yes"
    secondaryTextId: "dashboard/later"
}
