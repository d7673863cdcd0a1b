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
    Save(profileId, pending, host::Sync::Soon);
    if (!Find(profileId).value_or(PendingReward{}).paidOnto)
        unpaidMarks_.erase(profileId);
}

void PendingRewards::Save(qint64 profileId, const PendingReward& reward, host::Sync sync) {
    storage_.SetString(Key(profileId), QString::fromUtf8(data::Serialize(reward)), sync);
}

std::optional<PendingReward> PendingRewards::Find(qint64 profileId) const {
    if (!storage_.HasKey(Key(profileId)))
        return std::nullopt;
    try {
        return data::Deserialize<PendingReward>(storage_.GetString(Key(profileId), {}).toUtf8());
    } catch (const data::JsonError&) {
        return std::nullopt;
    }
}

void PendingRewards::StartPaying(qint64 profileId, const ReactiveGameProgress& progress) {
    if (auto reward = Find(profileId)) {
        reward->paidOnto = Fingerprint(progress);
        Save(profileId, *reward, host::Sync::Unsynced);
        if (Find(profileId).value_or(PendingReward{}).paidOnto == reward->paidOnto)
            unpaidMarks_.erase(profileId); // The mark is the current progress's again.
    }
}

void PendingRewards::StopPaying(qint64 profileId) {
    unpaidMarks_.erase(profileId);
    if (auto reward = Find(profileId); reward && reward->paidOnto) {
        reward->paidOnto.reset();
        Save(profileId, *reward, host::Sync::Unsynced);
        // A refused write leaves the record as it was.
        if (Find(profileId).value_or(PendingReward{}).paidOnto)
            unpaidMarks_.insert(profileId);
    }
}

void PendingRewards::BeforeProgressStored(qint64 profileId) {
    if (!unpaidMarks_.contains(profileId))
        return;
    StopPaying(profileId);
    if (unpaidMarks_.contains(profileId))
        throw engine::StorageFullError("The device has no room left to take back the mark of a payment");
}

bool PendingRewards::WasPaid(const PendingReward& reward, const ReactiveGameProgress& progress) const {
    // Nothing else changes a child's progress between the start of a payment and its end.
    return reward.paidOnto && reward.paidOnto != Fingerprint(progress);
}

void PendingRewards::Forget(qint64 profileId) {
    storage_.DeleteKey(Key(profileId), host::Sync::Unsynced);
    if (!Find(profileId))
        unpaidMarks_.erase(profileId);
}

} // namespace Zorbel
