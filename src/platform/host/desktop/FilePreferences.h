#pragma once

#include "platform/host/Preferences.h"

#include <QThreadPool>

namespace host {

/// Preferences written through to a JSON file. A corrupt file is set aside as `<path>.corrupt`, and none are set.
class FilePreferences : public MemoryPreferences {
public:
    explicit FilePreferences(QString path);
    /// Waits for the syncs that it has begun.
    ~FilePreferences() override;
    void Set(const QString& key, const std::optional<Preference>& value, Sync sync = Sync::Now) override;

private:
    QString path_;
    QThreadPool syncing_;
};

} // namespace host
