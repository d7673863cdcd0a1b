#include "platform/engine/storage/Storage.h"

#include <QFileDevice>

namespace engine {

bool Storage::Keeps(const std::function<void()>& writes) {
    const int before = refusals_;
    try {
        writes();
    } catch (const StorageFull&) {
        return false;
    }
    return refusals_ == before;
}

// Qt files report a full disk, and only that, as a resource error.
bool Storage::RanOutOfRoom(const QFileDevice& file) {
    return file.error() == QFileDevice::ResourceError;
}

} // namespace engine
