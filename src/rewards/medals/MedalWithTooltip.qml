import QtQuick
import Zorbel.Rewards

Medal {
    id: medal

    Tooltip { anchors.fill: parent; index: 2; delay: 2.2; textId: "medals/tooltip" }
}
