/*
 * Presents the account's profiles as streams of additions and removals and as the position of the
 * current one. It keeps no list of its own: lookups and changes go to the profile facade. Creating
 * it also starts a synchronization.
 */
#include "worldmap/home/ProfileListController.h"

#include "backend/transport/account/AccountLifetime.h"
#include "core/sync/SyncService.h"
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel::Home {
namespace {

Vantrel::ProfilePtr ProfileOf(const rx::CollectionEvent<Vantrel::ProfilePtr>& change) {
    return change.value;
}

} // namespace

// A change of count matters as well: if the first of three profiles goes, a current one at 2 moves
// to 1.
ProfileListController::ProfileListController(Vantrel::IProfileFacade& profiles, ISyncService& syncService,
                                             Vantrel::AccountLifetime& accountLifetime)
    : profiles_(profiles), currentProfileIndex_(rx::Merge(profiles.CurrentProfile().AsUnit(),
                                                          profiles.Profiles().ObserveCountChanged().AsUnit())
                                                    .Select([this] { return IndexOfCurrentProfile(); })) {
    // Failure counts as done too. The callback avoids `this`, since the subscription belongs to
    // the account's lifetime and not to the controller's.
    const auto done = [synchronized = synchronized_] { synchronized->Set(true); };
    accountLifetime.Add(syncService.SyncAll().Subscribe(done, done, done));
}

rx::Observable<Vantrel::ProfilePtr> ProfileListController::AddedProfiles() const {
    const auto& list = profiles_.Profiles();
    // Deferred, so the existing profiles are read on subscription; later additions follow them.
    return rx::Defer([&list] { return rx::FromRange(list.Items()); }).Concat(list.ObserveAdd().Select(&ProfileOf));
}

rx::Observable<Vantrel::ProfilePtr> ProfileListController::RemovedProfiles() const {
    return profiles_.Profiles().ObserveRemove().Select(&ProfileOf);
}

void ProfileListController::UpdateCurrentProfileIndex(int index) {
    if (index >= 0 && index < profiles_.Profiles().Count())
        profiles_.CurrentProfile().Set(profiles_.Profiles()[index]);
}

int ProfileListController::IndexOfCurrentProfile() const {
    return ListedPosition(profiles_.CurrentProfile().Value().get());
}

int ProfileListController::ListedPosition(const Vantrel::IProfile* profile) const {
    const auto& list = profiles_.Profiles();
    // Compared by ID, so another object for the same profile is found too.
    const auto found = profile ? std::ranges::find(list, profile->ID(), &Vantrel::IProfile::ID) : list.end();
    return found == list.end() ? kNotListed : static_cast<int>(found - list.begin());
}

} // namespace Zorbel::Home
