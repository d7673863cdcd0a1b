#pragma once

#include "platform/engine/nodes/Node.h"
#include "playerdata/profiles/IProfile.h"

namespace engine {
class Clock;
}
namespace Vantrel {
class IProfileFacade;
}

namespace Zorbel {

class IProgressComputer;
class IReactiveGameProgressRepository;

/// The root of anything that shows one child: it keeps its labels and properties at the profile's values, for the
/// blueprint to lay out. `ProfileCard`, `ProfileTile` and `ProfileRow` are ready-made ones.
class ProfilePresenter : public engine::Node {
    Q_OBJECT
    /// Shows whoever is playing, with no call of `Present`.
    ZORBEL_PROPERTY(bool, followsCurrentProfile)
    /// Whether it keeps `selected` and `oldBrush`. Showing an old brush marks that as seen by the parents.
    ZORBEL_PROPERTY(bool, showsStatus)

    /// The labels of the name, the diamonds and the stars in all worlds, each if the blueprint shows it.
    ZORBEL_PROPERTY(QObject*, nameLabel)
    ZORBEL_PROPERTY(QObject*, diamondsLabel)
    ZORBEL_PROPERTY(QObject*, starsLabel)
    ZORBEL_PROPERTY(QImage, picture)
    ZORBEL_PROPERTY(bool, selected)
    ZORBEL_PROPERTY(bool, oldBrush)

public:
    /// Makes `blueprint` under `parent`, in the container of `host`, and presents `profile` on it.
    static ProfilePresenter& Create(Node& host, const engine::Blueprint& blueprint, QQuickItem* parent,
                                    const Vantrel::ProfilePtr& profile);

    /// Lets go of the profile presented before.
    void Present(const Vantrel::ProfilePtr& profile);
    bool IsDisplaying(const Vantrel::IProfile& profile) const { return profile_ && profile_->ID() == profile.ID(); }
    rx::Observable<Vantrel::ProfilePtr> OnProfileClicked() const { return profileClicked_; }

Q_SIGNALS:
    void clicked();

private:
    void Created() override;
    void OnDestroy() override { presenting_.Clear(); }

    void PresentStatus();
    void PresentProgress();

    engine::Injected<Vantrel::IProfileFacade> profileFacade_{this};
    engine::Injected<IReactiveGameProgressRepository> progressRepository_{this};
    engine::Injected<IProgressComputer> progressComputer_{this};
    engine::Injected<engine::Clock> clock_{this};
    Vantrel::ProfilePtr profile_;
    rx::Subject<Vantrel::ProfilePtr> profileClicked_;
    rx::Lifetime presenting_;
};

/// Puts `card` at `index` of `cards` and among its siblings, before the card that it comes before, so that a row of
/// cards shows the children in the order of their list. An index beyond the end puts it last.
void PlaceInListOrder(std::vector<ProfilePresenter*>& cards, ProfilePresenter& card, int index);

} // namespace Zorbel
