import QtQuick
import Zorbel.Ui

// A child's picture in a ring. Bind `picture` to that of a ProfilePresenter.
Rectangle {
    id: avatar

    property alias picture: face.picture

    width: 200
    height: width
    radius: width / 2
    color: Theme.white
    border { width: Math.max(5, width * 0.022); color: "#8FCBE6" }
    antialiasing: true

    RoundPicture { id: face; anchors { fill: parent; margins: avatar.width * 0.06 } }
    LoadingCircle { anchors.centerIn: parent; width: avatar.width * 0.4; height: width; visible: face.empty }
}
