import QtQuick
import Zorbel.Brushing

AssetLoadingScreenPresenter {
    anchors.fill: parent

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.78 }
}
