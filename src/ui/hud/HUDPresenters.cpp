#include "foundation/text/TextBindings.h"
#include "platform/engine/nodes/Node.h"
#include "ui/hud/TotalStars.h"

namespace Zorbel {

/// Follows the diamonds of the child who is playing.
class DiamondHUDPresenter : public engine::Node {
    Q_OBJECT
    /// The label that shows them, if any: a purse that holds some back shows them itself.
    ZORBEL_PROPERTY(QObject*, diamondText)
    /// For what the blueprint decides by them, such as whether a price is within reach.
    ZORBEL_PROPERTY(int, count)

    void Created() override {
        Follow(count, progress_->diamonds);
        if (diamondText())
            Life().Add(Vantrel::SubscribeToGlyphon(progress_->diamonds, *diamondText()));
    }

    engine::Injected<ReactiveGameProgress> progress_{this};
};

/// Follows the stars, in all worlds, of the child who is playing.
class StarHUDPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QObject*, starText)

    void Created() override {
        Life().Add(Vantrel::SubscribeToGlyphon(TotalStars(*progress_, *computer_), *starText()));
    }

    engine::Injected<ReactiveGameProgress> progress_{this};
    engine::Injected<IProgressComputer> computer_{this};
};

ZORBEL_QML_TYPE(DiamondHUDPresenter);
ZORBEL_QML_TYPE(StarHUDPresenter);

} // namespace Zorbel

#include "HUDPresenters.moc"
