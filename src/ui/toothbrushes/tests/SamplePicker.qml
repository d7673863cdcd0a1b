import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    ParentPage { titleTextId: "tips/brush"; ToothbrushPicker {} }
}
