import QtQuick
import Zorbel.Ui

// A headline on a banner.
Art {
    id: ribbon

    property alias textId: headline.textId

    width: 1000
    source: "art/ribbon.svg"

    PopIn on scale {}

    OutlinedText { id: headline; x: 130; y: 50; width: 740; height: 116; size: 80; outline: "#8F2219" }
}
