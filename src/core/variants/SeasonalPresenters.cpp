#include "foundation/preferences/Toggles.h"
#include "platform/engine/art/Art.h"
#include "platform/engine/nodes/Node.h"

#include <QQmlContext>

namespace Zorbel {

/// Shows, of two items, the one of the season in which it starts. Either may be left unset.
class SeasonalElementsPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, normal)
    ZORBEL_PROPERTY(QQuickItem*, halloween)
    /// To read, for what differs in more than being shown.
    ZORBEL_PROPERTY(bool, isHalloween)

    void Created() override {
        isHalloween.Set(season_->IsHalloweenSeason());
        if (normal())
            normal()->setVisible(!season_->IsHalloweenSeason());
        if (halloween())
            halloween()->setVisible(season_->IsHalloweenSeason());
    }

    engine::Injected<Vantrel::AppSeasonToggle> season_{this};
};
ZORBEL_QML_TYPE(SeasonalElementsPresenter);

/// Gives the `Art` inside it the picture of the season in which it starts.
class SeasonalUIImagePresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QUrl, normalImage)
    ZORBEL_PROPERTY(QUrl, halloweenImage)

    void Created() override {
        if (auto* image = Find<engine::Art>())
            image->source.Set(
                qmlContext(this)->resolvedUrl(season_->IsHalloweenSeason() ? halloweenImage() : normalImage()));
    }

    engine::Injected<Vantrel::AppSeasonToggle> season_{this};
};
ZORBEL_QML_TYPE(SeasonalUIImagePresenter);

} // namespace Zorbel

#include "SeasonalPresenters.moc"
