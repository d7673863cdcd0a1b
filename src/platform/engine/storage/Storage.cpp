#include "platform/engine/storage/Storage.h"

#include <QByteArray>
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

bool Storage::WriteAll(QFileDevice& file, const QByteArray& bytes) {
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
