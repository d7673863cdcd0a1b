import QtQuick
import Zorbel.Dashboard

MessagePopup {
    objectName: "UpdatedToothbrushPopup"
    picture: "qrc:/dashboard/toothbrush/art/great.svg"
    titleTextId: "dashboard/toothbrush/updated_title"
    textId: "dashboard/toothbrush/updated"
}
