/*
 * Joins the profile lists of successive accounts into one lasting stream of holders. Follow ties
 * the present account's list to the registry, where each entry owns the subject that ends its
 * holder, and ProfilesStream gives what the registry holds and what it gets later.
 */
#include "playerdata/profiles/ProfileListObserver.h"

namespace Vantrel {

/// Shared with the streams handed out, which may outlive the observer.
struct ProfileListObserver::Registry {
    struct Entry {
        ProfilePtr profile;
        std::shared_ptr<rx::Subject<ProfilePtr>> end = std::make_shared<rx::Subject<ProfilePtr>>();

        ProfileHolder Holder() const { return end->StartWith(profile); }
    };

    void Add(const ProfilePtr& profile) {
        entries.push_back({profile});
        added.OnNext(entries.back().Holder());
    }

    void Remove(const ProfilePtr& profile) {
        const auto entry = std::ranges::find(entries, profile, &Entry::profile);
        if (entry == entries.end())
            return;
        // Copied out and erased before completing, because completion may run subscribers that
        // read or change the entries.
        const auto end = entry->end;
        entries.erase(entry);
        end->OnCompleted();
    }

    void Clear() {
        // The exchange empties the registry first, for the same reason.
        for (const Entry& entry : std::exchange(entries, {}))
            entry.end->OnCompleted();
    }

    std::vector<Entry> entries;
    rx::Subject<ProfileHolder> added;
};

ProfileListObserver::ProfileListObserver(const rx::Observable<std::shared_ptr<IProfileFacade>>& facades)
    : registry_(std::make_shared<Registry>()) {
    followingAccount_ = facades.Subscribe([this](const std::shared_ptr<IProfileFacade>& facade) { Follow(facade); });
}

ProfileListObserver::~ProfileListObserver() {
    registry_->Clear();
    registry_->added.OnCompleted();
}

rx::Observable<ProfileHolder> ProfileListObserver::ProfilesStream() const {
    return rx::Defer([registry = registry_] {
        std::vector<ProfileHolder> present;
        for (const Registry::Entry& entry : registry->entries)
            present.push_back(entry.Holder());
        // Merged, not appended: a profile added while the present ones are handed out would
        // otherwise be missed.
        return registry->added.Merge(rx::FromRange(present));
    });
}

void ProfileListObserver::Follow(const std::shared_ptr<IProfileFacade>& facade) {
    // The old list is let go first, so that its events cannot refill the cleared registry.
    followingList_.Clear();
    registry_->Clear();
    if (!facade)
        return;
    using Event = rx::CollectionEvent<ProfilePtr>;
    const ProfileList& profiles = facade->Profiles();
    // A profile that joins during the loop below comes through this event and is not in the loop's
    // copy, so it is added once.
    profiles.ObserveAdd().Subscribe(followingList_, [this](const Event& event) { registry_->Add(event.value); });
    profiles.ObserveRemove().Subscribe(followingList_, [this](const Event& event) { registry_->Remove(event.value); });
    for (const ProfilePtr& profile : std::vector(profiles.Items()))
        registry_->Add(profile);
}

} // namespace Vantrel
