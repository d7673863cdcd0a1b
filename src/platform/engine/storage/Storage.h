#pragma once

#include "platform/rx/Lifetime.h"
#include "platform/rx/ReactiveProperty.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QByteArray;
class QFileDevice;

namespace engine {

/// Borne by whatever a write throws when the device has no room left for it, so that whoever tells the family says
/// that the phone's storage is full, not that the network failed.
class StorageFull {
public:
    virtual ~StorageFull() = default;
};

class StorageFullError : public std::runtime_error, public StorageFull {
public:
    using runtime_error::runtime_error;
};

/// Whether the device took the game's latest write. Each writer of the game's files reports to it: the database, the
/// preferences, the notifications, the gallery and the bundles. A writer that cannot keep a value keeps the one before,
/// so that what the game holds is what it will read at the next start.
class Storage {
public:
    /// A write has failed for want of room.
    void Refused() {
        ++refusals_;
        told_ = told_ && full_.Value();
        full_.Set(true);
    }
    /// A write has failed for another reason: a file or a folder is in the way, or may not be written.
    void Failed() { ++failures_; }
    /// A write has been kept.
    void Kept() { full_.Set(false); }
    /// From a refused write until the next kept one.
    const rx::ReactiveProperty<bool>& Full() const { return full_; }

    /// The family knows of it now: whoever tells them says so, and nobody else need tell them until a write has been
    /// kept and another refused.
    void Told() { told_ = true; }
    /// Something that the family asked for has been refused: they are to be told again.
    void Retell() { told_ = false; }
    bool IsUntold() const { return full_.Value() && !told_; }

    /// Runs `writes` and tells whether the device kept them all: a screen shows what they did only then. A
    /// `StorageFull` that they throw ends there.
    bool Keeps(const std::function<void()>& writes);
    /// The same, for writes that report a refusal by throwing it: a `StorageFull` that they throw goes on to the
    /// caller, after what they staged has been dropped.
    void Stores(const std::function<void()>& writes);
    /// For writes that are part of a larger one, such as a transaction: throws a `StorageFull` once they have run if
    /// any of them was refused, also one whose writer kept what it had and said so only here, so that the larger write
    /// is not kept without them.
    void Whole(const std::function<void()>& writes);
    /// A gathered write in two steps: its bytes are written beside its file, then put in the file's place, which takes
    /// no room, or dropped.
    struct Staged {
        std::function<void()> place;
        std::function<void()> drop;
    };
    /// For a writer that gathers the changes of a turn into one write at its end: `Keeps` has it `write` what it has
    /// gathered before it judges. One that can `stage` that write takes part in `Stage`. Until the subscription ends.
    rx::Subscription Gathers(std::function<void()> write, std::function<std::optional<Staged>()> stage = {});
    /// Within `Keeps`, for a change that spans the database and a gathered file: writes now beside each file what its
    /// writer has gathered, and throws a `StorageFull` if one is refused. `Keeps` puts them in place once its writes
    /// have all returned, and drops them if one threw. Called inside the database's transaction, it makes the two one
    /// change: the file is written before the transaction is committed and put in place only once it is. Outside
    /// `Keeps` it does nothing.
    void Stage();
    /// For the game's own bookkeeping beside a change that `Keeps` runs, such as the key of a request that the change
    /// sends: runs `write` once `Keeps` has judged the change, so that the device refusing it is not the change's
    /// refusal; at once outside `Keeps`.
    void Beside(std::function<void()> write);
    /// How many writes have been refused for want of room, and how many have failed otherwise, so far: for work that
    /// spans frames to compare.
    int Refusals() const { return refusals_; }
    int Failures() const { return failures_; }

    /// For a test of a disk that fills up: from the `nth` write on, counted from now, each writer goes on as though the
    /// device had no room, until `Free`.
    void RefuseFrom(int nth) {
        refusedFrom_ = asked_ + nth;
        refusedTo_ = 0;
    }
    /// The same for the `nth` write alone, as on a disk where another file's write or removal makes room again.
    void RefuseOnly(int nth) {
        RefuseFrom(nth);
        refusedTo_ = refusedFrom_;
    }
    void Free() { refusedFrom_ = refusedTo_ = 0; }
    /// Asked by each writer once for each write that it is about to make: whether to refuse it as above.
    bool Refuses() { return refusedFrom_ > 0 && ++asked_ >= refusedFrom_ && (refusedTo_ == 0 || asked_ <= refusedTo_); }

    /// Writes all of `bytes` to `file`, and tells whether it could. A disk that fills up part of the way takes what it
    /// can without a word, so the rest is written until the device says why it stops.
    static bool WriteAll(QFileDevice& file, const QByteArray& bytes);
    /// Whether `file` failed for want of room.
    static bool RanOutOfRoom(const QFileDevice& file);

private:
    int refusals_ = 0;
    int failures_ = 0;
    rx::ReactiveProperty<bool> full_{false};
    bool told_ = false;
    int asked_ = 0;
    int refusedFrom_ = 0;
    int refusedTo_ = 0;
    struct Gatherers {
        std::map<int, std::function<void()>> writes;
        std::map<int, std::function<std::optional<Staged>()>> stages;
        int last = 0;
    };
    /// What `Stores` does, but for what `Beside` holds back.
    void Store(const std::function<void()>& writes);
    /// Runs `judging`, which judges a change, as `Keeps` and `Stores` do, holding back what `Beside` is given
    /// meanwhile.
    void Judges(const std::function<void()>& judging);
    /// The outermost `Keeps` or `Stores` has judged its change: runs what `Beside` held back.
    void Judged();

    int keeping_ = 0;
    std::vector<Staged> staged_;
    int judging_ = 0;
    std::vector<std::function<void()>> besides_;
    std::shared_ptr<Gatherers> gatherers_ = std::make_shared<Gatherers>();
};

} // namespace engine
