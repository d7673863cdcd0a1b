import QtQuick
import Zorbel.Dashboard

Art {
    property bool evening

    height: width
    source: Qt.resolvedUrl(evening ? "art/moon.svg" : "art/sun.svg")
}
