import QtQuick
import Zorbel.Ui

Node {
    anchors.fill: parent

    ParentPage { titleTextId: "birthday/title"; picture: "qrc:/ui/pickers/art/cake.svg"; introTextId: "tips/twiceText"; Card { BirthdayField {} } }
}
