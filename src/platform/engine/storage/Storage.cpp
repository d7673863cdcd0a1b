#include "platform/engine/storage/Storage.h"

#include <QFileDevice>

namespace engine {

// Qt files report a full disk, and only that, as a resource error.
bool Storage::RanOutOfRoom(const QFileDevice& file) {
    return file.error() == QFileDevice::ResourceError;
}

} // namespace engine
