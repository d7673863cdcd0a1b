#include "platform/engine/storage/Storage.h"

#include <QByteArray>
#include <QFileDevice>

namespace engine {

bool Storage::Keeps(const std::function<void()>& writes) {
    const int before = refusals_;
    try {
        writes();
        // A copy: a write may end a subscription.
        for (const auto& [id, write] : std::map(gatherers_->writes))
            write();
    } catch (const StorageFull&) {
        return false;
    }
    return refusals_ == before;
}

rx::Subscription Storage::Gathers(std::function<void()> write) {
    const int id = ++gatherers_->last;
    gatherers_->writes.emplace(id, std::move(write));
    return rx::Subscription([gatherers = std::weak_ptr(gatherers_), id] {
        if (const auto alive = gatherers.lock())
            alive->writes.erase(id);
    });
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
