#include "platform/engine/nodes/Node.h"
#include "ui/hud/TotalStars.h"

namespace Zorbel {

/// Follows the diamonds of the child who is playing.
class DiamondHUDPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, count)

    void Created() override { Follow(count, progress_->diamonds); }

    engine::Injected<ReactiveGameProgress> progress_{this};
};

/// Follows the stars, in all worlds, of the child who is playing.
class StarHUDPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, count)

    void Created() override { Follow(count, TotalStars(*progress_, *computer_)); }

    engine::Injected<ReactiveGameProgress> progress_{this};
    engine::Injected<IProgressComputer> computer_{this};
};

ZORBEL_QML_TYPE(DiamondHUDPresenter);
ZORBEL_QML_TYPE(StarHUDPresenter);

} // namespace Zorbel

#include "HUDPresenters.moc"
