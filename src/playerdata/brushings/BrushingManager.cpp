/*
 * Keeps brushings in a local store and in step with the backend. A new brushing is stored, then
 * uploaded; what did not get through is found in the store and uploaded later. A sync asks for the
 * changes since the stored version, downloads from the oldest of them on and only then moves the
 * version. `inFlight_` prevents overlapping uploads of one brushing, and `AccountWork` lets a
 * started upload or sync run on when its caller leaves.
 */
#include "playerdata/brushings/BrushingManager.h"

#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/AccountWork.h"
#include "playerdata/Installers.h"

#include <ranges>

namespace Vantrel {
namespace {

/// The number of consecutive days at the end of `days`, provided they reach up to yesterday at least.
int CurrentStreak(const std::vector<QDate>& days, QDate today) {
    // A streak that ends yesterday still counts, as today's brushing may be yet to come.
    if (days.empty() || days.back().daysTo(today) > 1)
        return 0;
    int length = 0;
    for (const QDate day : days | std::views::reverse) {
        // `length` is also the distance expected: for days 5, 7, 8 and 9, going back gives 0, 1, 2
        // and then 4 instead of 3, so the streak is 3. The days must rise without repeats; a
        // second 9 would end the count at 1.
        if (day.daysTo(days.back()) != length)
            break;
        ++length;
    }
    return length;
}

/// The id just below the oldest changed brushing that still exists.
std::optional<qint64> IDBeforeChanges(const SyncUpdatedBrushings& changes) {
    // Ordered, so the first is the oldest: updated 7, 9 and 12 with 7 deleted gives 8, and a
    // download after 8 includes 9.
    std::set<qint64> ids(changes.updated_ids.begin(), changes.updated_ids.end());
    for (const qint64 deleted : changes.deleted_ids)
        ids.erase(deleted);
    return ids.empty() ? std::nullopt : std::optional(*ids.begin() - 1);
}

} // namespace

BrushingManager::BrushingManager(BrushingRepository& store, const BrushingAPI& api, ICheckupCalculator& checkups,
                                 AccountLifetime& account, engine::Clock& clock)
    : store_(store), api_(api), checkups_(checkups), account_(account), clock_(clock) {}

rx::Observable<> BrushingManager::SendBrushing(const ProcessedBrushing& newBrushing, IProfile& profile,
                                               const VantrelGamesString& game) {
    ProcessedBrushing brushing = newBrushing;
    brushing.game = game.ToString();
    try {
        // Happens at the call itself, while the upload waits for a subscriber.
        store_.Save(brushing, profile.ID());
    } catch (const engine::StorageFull&) {
        // The family has been told. The backend can keep it all the same.
    }
    return Upload(brushing, profile);
}

std::vector<ProcessedBrushing> BrushingManager::BrushingsForProfile(const IProfile& profile,
                                                                    std::optional<QDateTime> since) const {
    return store_.Fetch(profile.ID(), since);
}

rx::Observable<> BrushingManager::UploadUnsynchronizedBrushings(const std::vector<ProfilePtr>& profiles,
                                                                const VantrelGamesString& game) {
    return account_.Guard(rx::Defer([this, profiles, game] {
        std::vector<rx::Observable<>> uploads;
        for (const ProfilePtr& profile : profiles) {
            // Comes before `FetchUnsent`, so that what it adds to the store can go out in this
            // round.
            store_.CompletePendingBrushing(profile->ID());
            for (ProcessedBrushing& brushing : store_.FetchUnsent(profile->ID())) {
                if (!VantrelGamesString::IsValid(brushing.game))
                    brushing.game = game.ToString();
                uploads.push_back(Upload(brushing, *profile));
            }
        }
        return rx::WhenAll(uploads);
    }));
}

rx::Observable<> BrushingManager::Upload(const ProcessedBrushing& brushing, IProfile& profile) {
    // A brushing's id can be its time, which two profiles may share.
    const UploadKey key{profile.ID(), brushing.id};
    const float coverage = checkups_.Calculate(brushing).totalCoverage;
    // `DoOnError` has to precede `CatchIgnore`: the other way round, being offline would leave the
    // key in `inFlight_` and block later uploads of this brushing. A throw from `Synchronize` also
    // ends in `DoOnError`.
    const auto upload = api_.SendBrushing(brushing, coverage, profile.ID(), profile.BrushModel().Value())
                            .Select([this, key](qint64 remoteID) {
                                store_.Synchronize(key.second, remoteID, key.first);
                                inFlight_.erase(key);
                            })
                            .DoOnError([this, key] { inFlight_.erase(key); })
                            .CatchIgnore<NetworkUnreachableException>();
    // The key is claimed on subscription, so a stream that nobody subscribes to blocks nothing.
    // Whoever comes second gets an empty stream that completes at once.
    return AccountWork(account_,
                       rx::Defer([this, key, upload] { return inFlight_.insert(key).second ? upload : rx::Empty(); }));
}

rx::Observable<> BrushingManager::SynchronizeRemoteBrushings(const std::vector<ProfilePtr>& profiles,
                                                             std::optional<QDate> beginDate) {
    const auto download = [this, profiles, beginDate](const SyncUpdatedBrushings& changes) {
        return Download(changes, profiles, beginDate);
    };
    return AccountWork(account_, rx::Defer([this] { return api_.Sync(store_.SyncVersion()); })
                                     .SelectMany(download)
                                     .CatchIgnore<NetworkUnreachableException>());
}

rx::Observable<> BrushingManager::Download(const SyncUpdatedBrushings& changes, const std::vector<ProfilePtr>& profiles,
                                           std::optional<QDate> beginDate) {
    const qint64 storedVersion = store_.SyncVersion();
    const bool hasChanged = changes.version != storedVersion;
    const auto beforeChanges = hasChanged ? IDBeforeChanges(changes) : std::nullopt;

    std::vector<rx::Observable<>> downloads;
    for (const ProfilePtr& profile : profiles) {
        const qint64 id = profile->ID();
        // The version is the account's: a profile that joined after it was stored has its whole past to catch up on.
        const bool joinedLate = storedVersion != 0 && !store_.HasDownloaded(id);
        // An optional holding 0 is true, so a late profile downloads everything after id 0; only
        // an empty optional skips the profile. The changed ids do not name their profile, so the
        // others are all asked from the same id.
        if (const auto afterID = joinedLate ? 0 : beforeChanges) {
            downloads.push_back(
                api_.DownloadBrushings(id, *afterID, beginDate).Select([this, id](BrushingAPI::Brushings brushings) {
                    store_.SaveDownload(WithoutFutureOnes(std::move(brushings)), id);
                }));
        }
    }
    if (!hasChanged && downloads.empty())
        return rx::Empty();
    // The version moves only after every download has succeeded; after a failure the next sync
    // repeats the same changes. With deletions only, the list is empty and the version still
    // moves.
    return rx::WhenAll(downloads).Do([this, version = changes.version] { store_.SetSyncVersion(version); });
}

// A brushing cannot end after now; one dated further ahead than the clocks of two phones can differ came from a clock
// set wrong, and would head the history for as long. It costs only itself.
BrushingAPI::Brushings BrushingManager::WithoutFutureOnes(BrushingAPI::Brushings brushings) const {
    const QDateTime latest = clock_.Now().addDays(1);
    std::erase_if(brushings, [&](const ProcessedBrushing& brushing) { return brushing.timestamp > latest; });
    return brushings;
}

rx::Observable<int> BrushingManager::CurrentStreakForProfile(const IProfile& profile) {
    // Taken once, so that the request and the count agree even if midnight passes before the
    // reply.
    const QDate today = clock_.Now().date();
    return api_.StreaksForProfile(profile.ID(), today)
        .Select([today](const std::vector<QDate>& days) { return CurrentStreak(days, today); })
        .CatchIgnore<ConnectionErrorException>()
        .CatchIgnore<NetworkUnreachableException>()
        .DefaultIfEmpty(kUnknownStreak);
}

rx::Observable<int> BrushingManager::LongestStreakForProfile(const IProfile& profile) {
    return api_.LongestStreakForProfile(profile.ID())
        .Catch<ConnectionErrorException>([](const ConnectionErrorException& error) {
            // No streak on record means 0. Other errors, being offline included, reach the caller,
            // unlike in `CurrentStreakForProfile`.
            return error.ErrorID() == ConnectionErrorID::NotFound ? rx::Return(0) : rx::Throw<int>(error);
        });
}

void BrushingManager::SavePendingBrushing(const ProcessedBrushing& brushing, const IProfile& profile) {
    store_.SavePendingBrushing(brushing, profile.ID());
}

void BrushingManager::CompletePendingBrushing(const IProfile& profile) {
    store_.CompletePendingBrushing(profile.ID());
}

void BrushingManager::DeletePendingBrushing(const IProfile& profile) {
    store_.DeletePendingBrushing(profile.ID());
}

void BrushingInstaller(di::Container& container) {
    container.Bind<BrushingRepository>();
    container.Bind<BrushingAPI>();
    // `BrushingManager` takes the calculator by its interface, but the repository and the API by
    // their own types.
    container.Bind<CheckupCalculator>().As<ICheckupCalculator>();
    container.Bind<BrushingManager>().As<IBrushingFacade>();
}

} // namespace Vantrel
