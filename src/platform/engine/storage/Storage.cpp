/*
 * Judges whether a change reached the device by comparing the count of refusals before and after
 * it. `Keeps` and `Stores` both pass through `Judges`, which holds back side writes, and `Store`,
 * which runs the change, puts staged files in place and then flushes the gathered writes. Both
 * count their depth, so that calls can nest and only the outermost one settles staged files and
 * held writes.
 */
#include "platform/engine/storage/Storage.h"

#include <QByteArray>
#include <QFileDevice>
#include <utility>

namespace engine {

bool Storage::Keeps(const std::function<void()>& writes) {
    // Stays false when a `StorageFull` cuts the change short; any other exception goes on to the
    // caller. Gathered writes run inside `Store`, so a refusal there counts too.
    bool kept = false;
    Judges([&] {
        const int before = refusals_;
        try {
            Store(writes);
            kept = refusals_ == before;
        } catch (const StorageFull&) {
        }
    });
    return kept;
}

void Storage::Stores(const std::function<void()>& writes) {
    Judges([&] { Store(writes); });
}

void Storage::Whole(const std::function<void()>& writes) {
    const int before = refusals_;
    writes();
    if (refusals_ != before)
        throw StorageFullError("Part of a change could not be kept");
}

void Storage::Judges(const std::function<void()>& judging) {
    ++judging_;
    try {
        judging();
    } catch (...) {
        Judged();
        throw;
    }
    Judged();
}

void Storage::Beside(std::function<void()> write) {
    if (judging_ == 0)
        return write();
    besides_.push_back(std::move(write));
}

void Storage::Judged() {
    if (--judging_ == 0) {
        // The list is emptied and the depth is already 0, so a write that calls `Beside` again
        // runs at once.
        for (const auto& write : std::exchange(besides_, {}))
            write();
    }
}

void Storage::Store(const std::function<void()>& writes) {
    const struct Keeping {
        Storage& storage;
        explicit Keeping(Storage& kept) : storage(kept) { ++storage.keeping_; }
        // What a write that threw left staged is dropped.
        ~Keeping() {
            if (--storage.keeping_ == 0) {
                for (const Staged& staged : std::exchange(storage.staged_, {}))
                    staged.drop();
            }
        }
    } keeping(*this);
    writes();
    // A nested call leaves its staged files to the outermost one, which can still drop them if a
    // later write throws.
    if (keeping_ == 1) {
        for (const Staged& staged : std::exchange(staged_, {}))
            staged.place();
    }
    // A copy: a write may end a subscription.
    for (const auto& [id, write] : std::map(gatherers_->writes))
        write();
}

void Storage::Stage() {
    if (keeping_ == 0)
        return; // Written at the end of the turn, as any.
    // Ids count up, so writers take their turn in the order they signed up. A refusal stops the
    // rest, and `Store` drops what was staged before it.
    for (const auto& [id, stage] : std::map(gatherers_->stages)) {
        // Written beside the file, or refused with what it held undone.
        const int before = refusals_;
        if (std::optional<Staged> staged = stage())
            staged_.push_back(std::move(*staged));
        if (refusals_ != before)
            throw StorageFullError("The device has no room left for a staged write");
    }
}

rx::Subscription Storage::Gathers(std::function<void()> write, std::function<std::optional<Staged>()> stage) {
    const int id = ++gatherers_->last;
    gatherers_->writes.emplace(id, std::move(write));
    if (stage)
        gatherers_->stages.emplace(id, std::move(stage));
    // Holds the gatherers weakly, so a subscription may outlive the storage.
    return rx::Subscription([gatherers = std::weak_ptr(gatherers_), id] {
        if (const auto alive = gatherers.lock()) {
            alive->writes.erase(id);
            alive->stages.erase(id);
        }
    });
}

bool Storage::WriteAll(QFileDevice& file, const QByteArray& bytes) {
    // If 6 of 10 bytes are taken, the next round offers the other 4. Empty `bytes` succeed without
    // a write.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0)
            return false;
        written += more;
    }
    return true;
}

// Qt files report a full disk, and only that, as a resource error.
bool Storage::RanOutOfRoom(const QFileDevice& file) {
    return file.error() == QFileDevice::ResourceError;
}

} // namespace engine
