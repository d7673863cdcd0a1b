import QtQuick

Text {
    color: "white"
    style: Text.Outline
    font.pixelSize: 36
    textFormat: Text.PlainText
}
