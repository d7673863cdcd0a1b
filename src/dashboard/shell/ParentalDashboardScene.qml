import QtQuick
import Zorbel.Dashboard

ParentalDashboardNavigationPresenter {
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.foam }
    NavigationRoot { anchors.fill: parent }
}
