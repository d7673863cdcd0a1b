import QtQuick

// A text in the game's face. It is never read as markup, and it wraps and then shrinks to stay inside its size.
// To limit it to a few lines, give it a height: Qt cuts the text at a maximumLineCount above 1.
Text {
    color: "#123A63"
    font.family: "Comfortaa"
    font.bold: true
    font.pixelSize: 48
    fontSizeMode: Text.Fit
    minimumPixelSize: 18
    wrapMode: maximumLineCount === 1 ? Text.NoWrap : Text.WordWrap
    // Without a height or a line limit, Qt would shrink the text to one line rather than wrap it.
    maximumLineCount: 1000
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
