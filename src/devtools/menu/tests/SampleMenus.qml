import QtQuick
import Zorbel.DevTools

// The same options twice, halved to fit the window: with the three global rows, and without them.
Node {
    anchors.fill: parent

    Column {
        width: parent.width * 2
        scale: 0.5
        transformOrigin: Item.TopLeft
        spacing: 60

        OptionList { objectName: "WithGlobals"; width: parent.width }
        OptionList { objectName: "Alone"; width: parent.width; showGlobalOptions: false }
    }
}
