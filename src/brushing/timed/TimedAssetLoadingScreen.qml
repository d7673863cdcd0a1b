import QtQuick
import Zorbel.Brushing

TimedAssetLoadingScreenPresenter {
    anchors.fill: parent

    Spinner { anchors.centerIn: parent }
}
