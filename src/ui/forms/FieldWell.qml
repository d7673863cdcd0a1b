import QtQuick
import Zorbel.Ui

// The hollow in which a field's value lies.
Rectangle {
    property bool active: false
    property bool hasError: false

    radius: 36
    color: active ? Theme.white : Theme.foam
    border { width: active || hasError ? 7 : 5; color: hasError ? Theme.coral : active ? Theme.lagoon : "#B4D3E6" }
    antialiasing: true
}
