import QtQuick

// The unseen surface of a SecretMenuButtonTrigger, which is its parent.
MouseArea {
    objectName: "SecretButton"
    anchors.fill: parent
    enabled: parent.authorized
    Accessible.ignored: true
    onClicked: parent.clicked()
}
