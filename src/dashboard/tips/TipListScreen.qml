import QtQuick
import Zorbel.Dashboard

TipListScreenPresenter {
    id: screen

    anchors.fill: parent

    ParentPage {
        titleTextId: screen.titleTextId
        introTextId: "dashboard/tips/choose"
        bottomInset: tabs.height
        onBack: screen.backClicked()

        TipGrid { tips: screen.tips }
    }

    DashboardTabs { id: tabs; host: "TipList" }
}
