import QtQuick
import Zorbel.Core

SeasonalElementsPresenter {
    normal: sun

    Item { id: sun; objectName: "sun" }
    SeasonalUIImagePresenter {
        halloweenImage: "pumpkin.svg"
        Art {}
    }
}
