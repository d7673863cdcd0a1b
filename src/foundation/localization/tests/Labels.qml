import QtQuick
import Zorbel.Foundation

Node {
    LocalizedTextItem { objectName: "free"; textId: "test/greeting"; replacements: ["<b>Zoé</b>", 1000000] }
    LocalizedTextItem { objectName: "boxed"; y: 200; width: 400; height: 120; textId: "test/long"; typography: "KidsHeading2" }
    LocalizedTextItem { objectName: "column"; y: 400; width: 400; textId: "test/long"; font.pixelSize: 60 }
    LocalizedTextItem { objectName: "oneLine"; y: 1000; width: 700; textId: "test/long"; maximumLineCount: 1 }
    TextInput { objectName: "input"; y: 900; text: "a" }
    Text { property int source; objectName: "plain"; y: 1100; text: "from the blueprint " + source }
}
