/*
 * Stores one JSON record per profile and reads it back after writing to learn whether the storage
 * took it. What was refused lives on in memory: a newer record in `unstored_`, which `Find`
 * prefers to the file's, and a mark that could not be removed in `unpaidMarks_`. A payment runs
 * from `StartPaying` to `Forget`, or to `StopPaying` if the progress was not kept. Only
 * `StopPaying` makes a reward owed, and `KeepOwed` later retries its record.
 */
#include "core/brushing/PendingReward.h"

#include "core/brushing/BrushingReward.h"
#include "core/items/ItemDescriptors.h"
#include "core/progress/ReactiveGameProgress.h"
#include "core/worlds/IWorldDescriptor.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"

#include <QCryptographicHash>

namespace Zorbel {
namespace {

QString Key(qint64 profileId) {
    return QString("PendingReward_%1").arg(profileId);
}

/// Alike for a progress and for the one read back from its stored document.
QString Fingerprint(const ReactiveGameProgress& progress) {
    // Hashing the serialized document keeps the mark short, however large the progress grows.
    const QString document = ExternalAppData{progress.ToGameProgress()}.ToJson();
    return QCryptographicHash::hash(document.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

void PendingRewards::Keep(qint64 profileId, const BrushingReward& reward, const IWorldDescriptor& world, int level) {
    const PendingReward pending{.worldId = world.Id(),
                                .level = level,
                                .collectedDiamonds = reward.collectedDiamonds,
                                .diamondsGift = reward.diamondsGift,
                                .maskGift =
                                    reward.maskGift ? std::optional(reward.maskGift->Identifier()) : std::nullopt};
    // A newer brushing replaces the reward, owed or not.
    owed_.erase(profileId);
    if (Save(profileId, pending, host::Sync::Soon))
        unstored_.erase(profileId);
    else
        unstored_.insert_or_assign(profileId, pending);
    // After a refused write the older record is still in the file, perhaps with its mark, so the
    // note of that mark must stay. A missing or unreadable record counts as unmarked.
    if (!Stored(profileId).value_or(PendingReward{}).paidOnto)
        unpaidMarks_.erase(profileId);
}

bool PendingRewards::Save(qint64 profileId, const PendingReward& reward, host::Sync sync) {
    const QString record = QString::fromUtf8(data::Serialize(reward));
    // Success is judged by the stored text, so a record equal to the one already there counts as
    // kept even if this write was refused.
    storage_.SetString(Key(profileId), record, sync);
    // A refused write leaves the record as it was.
    return storage_.HasKey(Key(profileId)) && storage_.GetString(Key(profileId), {}) == record;
}

std::optional<PendingReward> PendingRewards::Find(qint64 profileId) const {
    if (const auto held = unstored_.find(profileId); held != unstored_.end())
        return held->second;
    return Stored(profileId);
}

std::optional<PendingReward> PendingRewards::Stored(qint64 profileId) const {
    if (!storage_.HasKey(Key(profileId)))
        return std::nullopt;
    try {
        return data::Deserialize<PendingReward>(storage_.GetString(Key(profileId), {}).toUtf8());
    } catch (const data::JsonError&) {
        return std::nullopt;
    }
}

void PendingRewards::StartPaying(qint64 profileId, const ReactiveGameProgress& progress) {
    // `Find` returns a copy, so a refused write leaves the held record unmarked and the payment is
    // not taken for one that began in the file.
    if (auto reward = Find(profileId)) {
        reward->paidOnto = Fingerprint(progress);
        if (Save(profileId, *reward, host::Sync::Unsynced)) {
            // The mark is the current progress's again, and the record is in the file.
            unpaidMarks_.erase(profileId);
            unstored_.erase(profileId);
            owed_.erase(profileId);
        }
    }
}

void PendingRewards::StopPaying(qint64 profileId) {
    TakeBackMark(profileId);
    // A record that `StartPaying` managed to write has left `unstored_`, so only one that is still
    // missing from the file becomes owed.
    if (unstored_.contains(profileId))
        owed_.insert(profileId);
}

void PendingRewards::TakeBackMark(qint64 profileId) {
    unpaidMarks_.erase(profileId);
    // Reads the file and not `Find`, because the mark to remove may belong to an older record that
    // a newer one in memory hides.
    if (auto reward = Stored(profileId); reward && reward->paidOnto) {
        reward->paidOnto.reset();
        if (!Save(profileId, *reward, host::Sync::Unsynced))
            unpaidMarks_.insert(profileId);
    }
}

std::vector<qint64> PendingRewards::Owed() const {
    return {owed_.begin(), owed_.end()};
}

bool PendingRewards::KeepOwed(qint64 profileId) {
    const auto held = unstored_.find(profileId);
    // The write is tried only for an owed reward that is still held. If it is refused, both
    // entries stay, so the call can be repeated.
    if (!owed_.contains(profileId) || held == unstored_.end() || !Save(profileId, held->second, host::Sync::Soon))
        return false;
    unpaidMarks_.erase(profileId); // The record in the file bears no mark now.
    unstored_.erase(held);
    owed_.erase(profileId);
    return true;
}

void PendingRewards::BeforeProgressStored(qint64 profileId) {
    if (!unpaidMarks_.contains(profileId))
        return;
    // This drops the note and puts it back if the write is refused, so finding it again below
    // means the mark is still in the file.
    TakeBackMark(profileId);
    if (unpaidMarks_.contains(profileId))
        throw engine::StorageFullError("The device has no room left to take back the mark of a payment");
}

// A mark made at 50 diamonds no longer matches once 200 are stored, so the reward counts as paid;
// at 50 still, it does not. Without a mark no payment began.
bool PendingRewards::WasPaid(const PendingReward& reward, const ReactiveGameProgress& progress) const {
    // Nothing else changes a child's progress between the start of a payment and its end.
    return reward.paidOnto && reward.paidOnto != Fingerprint(progress);
}

void PendingRewards::Forget(qint64 profileId) {
    storage_.DeleteKey(Key(profileId), host::Sync::Unsynced);
    unstored_.erase(profileId);
    owed_.erase(profileId);
    // If the deletion was refused, the record and its mark are still there, and so the note of the
    // mark has to stay.
    if (!Stored(profileId))
        unpaidMarks_.erase(profileId);
}

} // namespace Zorbel
