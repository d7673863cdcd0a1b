#pragma once

#include "platform/engine/storage/Storage.h"
#include "platform/host/Preferences.h"
#include "platform/rx/Lifetime.h"

#include <QObject>
#include <QThreadPool>

namespace host {

/// Preferences written through to a JSON file. A corrupt file is set aside as `<path>.corrupt`, and none are set. A
/// value that cannot be written is not set either, so that what is read is what the next start reads: a gathered write
/// that fails undoes every value that it held. Within a change that `storage` keeps, what is gathered is staged with
/// the change's other files, and put in place with them.
class FilePreferences : public MemoryPreferences {
public:
    explicit FilePreferences(QString path, engine::Storage* storage = nullptr);
    /// Writes what it has gathered, and waits for the syncs that it has begun.
    ~FilePreferences() override;
    void Set(const QString& key, const std::optional<Preference>& value, Sync sync = Sync::Now) override;

private:
    QByteArray Bytes() const;
    /// Writes every value, and tells whether it could.
    bool Write(Sync sync);
    /// The gathered write in two steps; nothing while nothing is gathered.
    std::optional<engine::Storage::Staged> Stage();
    void WriteGathered();

    QString path_;
    engine::Storage* storage_;
    /// What the file holds.
    std::map<QString, Preference> written_;
    bool gathered_ = false;
    QObject turn_;
    QThreadPool syncing_;
    rx::Subscription gathering_;
};

} // namespace host
