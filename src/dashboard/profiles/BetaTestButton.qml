import QtQuick
import Zorbel.Dashboard

IconButton {
    objectName: "BetaTest"
    width: 144
    color: Theme.white
    pictureSource: "qrc:/dashboard/profiles/art/flask.svg"
    textId: "dashboard/profiles/beta"
}
