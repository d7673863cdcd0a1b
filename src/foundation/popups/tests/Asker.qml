import QtQuick
import Zorbel.Foundation

VantrelPopupManager {
    id: root

    property string answers
    signal asked

    onAsked: root.InstantiateYesNoPopup(config)

    VantrelPopupYesNoConfig {
        id: config
        blueprint: "foundation/popups/tests/Question.qml"
        autoKillYes: false
        onYesEvent: root.answers += "y"
        onNoEvent: root.answers += "n"
    }
}
