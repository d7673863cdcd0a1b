/*
 * Keeps one live mirror per profile in step with the text documents of the current account's
 * facade. Documents that arrive become mirrors in `Add` or refresh them in `Update`. A change in a
 * mirror comes back as a snapshot, which `Save` counts against `stored_`, writes as JSON and hands
 * to the facade. The facade then announces that same text, and `beingSaved_` lets `Update`
 * recognise it. Lookups first call `FollowCurrentFacade`, so they never answer from the mirrors of
 * an earlier account.
 */
#include "core/progress/ReactiveGameProgressRepository.h"

#include "backend/session/IAccountConnectionService.h"
#include "core/brushing/PendingReward.h"
#include "core/progress/DiamondTallies.h"
#include "foundation/logging/Logger.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/Preferences.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/progress/IExternalAppDataFacade.h"

#include <QScopedValueRollback>
#include <QUuid>

namespace Zorbel {
namespace {

ReactiveGameProgress& Required(ReactiveGameProgress* progress) {
    return progress ? *progress : throw std::out_of_range("There is no game progress for that profile.");
}

} // namespace

ReactiveGameProgressRepository::ReactiveGameProgressRepository(Vantrel::IAccountConnectionService& connectionService,
                                                               Vantrel::ILogger& logger,
                                                               host::IPreferences& preferences, PendingRewards& pending)
    : connectionService_(connectionService), logger_(logger), preferences_(preferences), pending_(pending) {
    followingAccount_ = connectionService_.ExternalAppData().Subscribe([this] { FollowCurrentFacade(); });
}

ReactiveGameProgress& ReactiveGameProgressRepository::Fetch(const Vantrel::IProfile& profile) {
    return Required(Find(profile.ID()));
}

ReactiveGameProgress& ReactiveGameProgressRepository::Fetch() {
    return Required(FindCurrent());
}

rx::Observable<ReactiveGameProgress*> ReactiveGameProgressRepository::Observe(const Vantrel::IProfile& profile) {
    // The id is copied so that the stream does not depend on the caller's reference. `StartWith`
    // sends it through the same lookup as a later arrival.
    const qint64 id = profile.ID();
    return arrived_.Where([id](qint64 arrival) { return arrival == id; }).StartWith(id).Select([this, id] {
        return Find(id);
    });
}

ReactiveGameProgress* ReactiveGameProgressRepository::FindCurrent() {
    const auto profiles = connectionService_.Profiles().Value();
    const Vantrel::ProfilePtr current = profiles ? profiles->CurrentProfile().Value() : nullptr;
    return current ? Find(current->ID()) : nullptr;
}

ReactiveGameProgress* ReactiveGameProgressRepository::Find(qint64 profileId) {
    // The caller may have heard of a login before this object has.
    FollowCurrentFacade();
    const auto found = mirrors_.find(profileId);
    return found == mirrors_.end() ? nullptr : found->second.get();
}

void ReactiveGameProgressRepository::FollowCurrentFacade() {
    const auto current = connectionService_.ExternalAppData().Value();
    // Replaced before anything else happens, so repeated calls, also those from listeners during
    // the switch, return here.
    if (std::exchange(facade_, current) == current)
        return;
    // This also ends the saving of the old mirrors, whose subscriptions are held here too. A
    // screen that still has one cannot write it into the next account.
    followingFacade_.Clear();
    while (!mirrors_.empty())
        Retire(mirrors_.begin()->first);
    if (!current)
        return;
    current->ObserveAddedText().Subscribe(followingFacade_, [this](const auto& added) { Add(added.key, added.value); });
    current->ObserveReplacedText().Subscribe(
        followingFacade_, [this](const auto& replaced) { Update(replaced.key->ID(), replaced.newValue); });
    current->ObserveRemovedText().Subscribe(followingFacade_,
                                            [this](const auto& removed) { Retire(removed.key->ID()); });
}

void ReactiveGameProgressRepository::Add(const Vantrel::ProfilePtr& profile, const QString& document) {
    // A mirror that the profile already has is set aside first, as the assignment below would
    // destroy it under its holders.
    Retire(profile->ID());
    // A document that cannot be read starts the profile with empty progress.
    const GameProgress& stored = stored_[profile->ID()] = Read(document).value_or(GameProgress{});
    auto& mirror = mirrors_[profile->ID()] = std::make_unique<ReactiveGameProgress>(stored);
    // The reference to the mirror stays good in this handler because a retired mirror is moved to
    // `retired_`, not destroyed.
    mirror->Changes().Subscribe(followingFacade_, [this, profile, &mirror = *mirror](const GameProgress& snapshot) {
        try {
            Save(*profile, snapshot);
        } catch (const engine::StorageFull&) {
            // The family has been told. The next change that is stored takes this one with it.
            mirror.NotStored();
        }
    });
    // Sent last, so that those who look the profile up in reply find the new mirror.
    arrived_.OnNext(profile->ID());
}

void ReactiveGameProgressRepository::Update(qint64 profileId, const QString& document) {
    // The facade reports our own saves too, from inside the very change that the mirror is still announcing.
    const auto mirror = mirrors_.find(profileId);
    // Both profile and text must match. A different document that arrives during a save is still
    // taken over.
    if (mirror == mirrors_.end() || beingSaved_ == std::pair(profileId, document))
        return;
    if (const auto progress = Read(document)) {
        // Set before the mirror notifies: a listener may change something in reply, and that
        // change must be counted from the new document.
        stored_[profileId] = *progress;
        mirror->second->UpdateFrom(*progress);
    }
}

void ReactiveGameProgressRepository::Retire(qint64 profileId) {
    // Taken out of the map before `Dispose`, so whoever hears `Changes` complete no longer finds
    // it. A profile without a mirror gives an empty node.
    if (auto entry = mirrors_.extract(profileId))
        retired_.emplace_back(std::move(entry.mapped()))->Dispose();
    stored_.erase(profileId);
}

void ReactiveGameProgressRepository::Save(const Vantrel::IProfile& profile, const GameProgress& snapshot) {
    GameProgress& stored = stored_[profile.ID()];
    GameProgress changed = snapshot;
    CountChange(changed, stored, TallyOf(profile.ID(), stored));
    const QString document = ExternalAppData{changed}.ToJson();
    pending_.BeforeProgressStored(profile.ID());
    // Reset on leaving, also when `SaveText` throws, or a later arrival of the same text would be
    // taken for an echo.
    const QScopedValueRollback saving(beingSaved_, std::optional(std::pair(profile.ID(), document)));
    facade_->SaveText(document, profile);
    // Reached only if `SaveText` did not throw. After a failure the next change is counted from
    // what is really stored.
    stored = std::move(changed);
}

QString ReactiveGameProgressRepository::TallyOf(qint64 profileId, const GameProgress& previous) {
    // Each profile has a key of its own: profile 42 uses `progress.tally.42`.
    const QString key = QString("progress.tally.%1").arg(profileId);
    const auto kept = preferences_.Get(key);
    // Null also if the preference holds something other than text, which then counts as having no
    // name.
    const QString* install = kept ? std::get_if<QString>(&*kept) : nullptr;
    // Only an install that the copy counts in full may go on counting: another copy may hold more of what it counted.
    if (install && previous.diamondTallies && previous.diamondTallies->installs.Find(*install) &&
        previous.brushTallies && previous.brushTallies->installs.Find(*install))
        return *install;
    // The name comes into use with the document about to be saved. If that save fails, the stored
    // copy still lacks it, and the next change makes another.
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    preferences_.Set(key, made, host::Sync::Soon);
    return made;
}

std::optional<GameProgress> ReactiveGameProgressRepository::Read(const QString& document) {
    try {
        // Only JSON errors are caught. `Add` replaces the missing result with empty progress, and
        // `Update` ignores the document.
        return ExternalAppData::FromJson(document).ToGameProgress();
    } catch (const data::JsonError& error) {
        logger_.LogError("Error", "Error on GameProgress conversion to ReactiveGameProgress");
        logger_.LogError("Error", error.what());
        return std::nullopt;
    }
}

} // namespace Zorbel
