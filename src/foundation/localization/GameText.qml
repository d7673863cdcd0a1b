import QtQuick

// A text in the game's face. It is never read as markup, and it wraps and then shrinks to stay inside its size.
Text {
    color: "#123A63"
    font.family: "Comfortaa"
    font.bold: true
    font.pixelSize: 48
    fontSizeMode: Text.Fit
    minimumPixelSize: 18
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
