#pragma once

#include "platform/data/Fields.h"
#include "platform/host/Preferences.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Vantrel {
class IPersistentKeyValueStorage;
}

namespace Zorbel {

class IWorldDescriptor;
class ReactiveGameProgress;
struct BrushingReward;

/// What a finished brushing has earned and the progress has not yet been paid.
struct PendingReward {
    QString worldId;
    int level = 0;
    int collectedDiamonds = 0;
    int diamondsGift = 0;
    std::optional<QString> maskGift;
    /// The fingerprint of the progress that the payment began on.
    std::optional<QString> paidOnto;
    DATA_FIELDS(worldId, level, collectedDiamonds, diamondsGift, maskGift, paidOnto)
};

/// Keeps each profile's pending reward on the device from the end of its brushing until it is paid, so that a run
/// killed before the reward scene leaves it for the next start. A profile has one: a newer brushing replaces it.
///
/// The progress and this record are stored apart, so a payment is `StartPaying`, the payment in one change of the
/// progress, and `Forget`. A run killed in between leaves a record by which `WasPaid` tells whether the change was
/// stored.
///
/// Every write is in the file before it returns, so a kill anywhere leaves what the next start needs. Only `Keep` is
/// synced to the disk, and by a thread of the preferences' own, so that no frame waits for it: the payment's two
/// writes guard a change of the progress that its database, too, keeps through a kill and syncs later.
///
/// A record that the device refuses is held in memory, and read as the profile's until one is kept. If the payment is
/// refused too, nothing on the disk is left to pay: the reward is owed to the run, which keeps its record and pays it
/// as soon as the disk takes writes again (`Owed`, `KeepOwed`).
class PendingRewards {
public:
    explicit PendingRewards(Vantrel::IPersistentKeyValueStorage& storage) : storage_(storage) {}

    void Keep(qint64 profileId, const BrushingReward& reward, const IWorldDescriptor& world, int level);
    /// None when there is none, or it cannot be read.
    std::optional<PendingReward> Find(qint64 profileId) const;
    void StartPaying(qint64 profileId, const ReactiveGameProgress& progress);
    /// After a payment that the progress did not keep: the mark of where it began goes, so that a later change of the
    /// progress is not taken for the payment. A reward whose record the device refused is owed from then on.
    void StopPaying(qint64 profileId);
    /// The profiles whose reward is owed: neither its record nor its payment was kept.
    std::vector<qint64> Owed() const;
    /// Keeps the record of an owed reward, which is then the next start's to pay if the run ends before it is paid.
    /// Whether it is kept; it is owed no longer once it is.
    bool KeepOwed(qint64 profileId);
    /// Before a change of the profile's progress is stored: a mark that `StopPaying` could not take back goes first,
    /// or this throws a `StorageFull` and the change is not stored, so that the next start never takes it for the
    /// payment.
    void BeforeProgressStored(qint64 profileId);
    bool WasPaid(const PendingReward& reward, const ReactiveGameProgress& progress) const;
    void Forget(qint64 profileId);

private:
    /// Whether the record is in the file once it returns.
    bool Save(qint64 profileId, const PendingReward& reward, host::Sync sync);
    std::optional<PendingReward> Stored(qint64 profileId) const;
    void TakeBackMark(qint64 profileId);

    Vantrel::IPersistentKeyValueStorage& storage_;
    /// The profiles whose mark of a payment that was not kept is still in the file.
    std::set<qint64> unpaidMarks_;
    /// The records that the device refused, newer than the file's.
    std::map<qint64, PendingReward> unstored_;
    /// Those of them whose payment was refused too.
    std::set<qint64> owed_;
};

} // namespace Zorbel
