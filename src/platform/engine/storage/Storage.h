#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <stdexcept>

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

/// Whether the device took the game's latest write. Each writer of the game's files reports to it.
class Storage {
public:
    /// A write has failed for want of room.
    void Refused() { full_.Set(true); }
    /// A write has been kept.
    void Kept() { full_.Set(false); }
    /// From a refused write until the next kept one.
    const rx::ReactiveProperty<bool>& Full() const { return full_; }

    /// Whether `file` failed for want of room.
    static bool RanOutOfRoom(const QFileDevice& file);

private:
    rx::ReactiveProperty<bool> full_{false};
};

} // namespace engine
