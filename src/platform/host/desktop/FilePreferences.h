#pragma once

#include "platform/host/Preferences.h"

#include <QThreadPool>

namespace engine {
class Storage;
}

namespace host {

/// Preferences written through to a JSON file. A corrupt file is set aside as `<path>.corrupt`, and none are set. A
/// value that cannot be written is not set either, so that what is read is what the next start reads.
class FilePreferences : public MemoryPreferences {
public:
    explicit FilePreferences(QString path, engine::Storage* storage = nullptr);
    /// Waits for the syncs that it has begun.
    ~FilePreferences() override;
    void Set(const QString& key, const std::optional<Preference>& value, Sync sync = Sync::Now) override;

private:
    QString path_;
    engine::Storage* storage_;
    QThreadPool syncing_;
};

} // namespace host
