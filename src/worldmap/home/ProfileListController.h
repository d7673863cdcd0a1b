#pragma once

#include "playerdata/profiles/IProfile.h"

namespace Vantrel {
class AccountLifetime;
class IProfileFacade;
} // namespace Vantrel

namespace Zorbel {
class ISyncService;
}

namespace Zorbel::Home {

/// The children of the account and which of them plays. Making it starts a full sync.
class ProfileListController {
public:
    static constexpr int kNotListed = -1;

    ProfileListController(Vantrel::IProfileFacade& profiles, ISyncService& syncService,
                          Vantrel::AccountLifetime& accountLifetime);

    /// True once the sync has brought the account, or has ended in any way.
    const rx::ReadOnlyReactiveProperty<bool>& Synchronized() const { return *synchronized_; }
    /// Those that there are, then each new one.
    rx::Observable<Vantrel::ProfilePtr> AddedProfiles() const;
    rx::Observable<Vantrel::ProfilePtr> RemovedProfiles() const;
    const rx::ReadOnlyReactiveProperty<int>& CurrentProfileIndex() const { return currentProfileIndex_; }
    /// Ignores an index outside the list.
    void UpdateCurrentProfileIndex(int index);
    /// Where the profile stands in the list, which is the order in which the children were made; `kNotListed` if not.
    int ListedPosition(const Vantrel::IProfile* profile) const;

private:
    int IndexOfCurrentProfile() const;

    Vantrel::IProfileFacade& profiles_;
    /// Shared with the sync, which goes on when the child leaves the scene.
    std::shared_ptr<rx::ReactiveProperty<bool>> synchronized_ = std::make_shared<rx::ReactiveProperty<bool>>();
    rx::DerivedProperty<int> currentProfileIndex_;
};

} // namespace Zorbel::Home
