#pragma once

#include "platform/host/Preferences.h"

namespace host {

/// Preferences written through to a JSON file. A corrupt file is set aside as `<path>.corrupt`, and none are set.
class FilePreferences : public MemoryPreferences {
public:
    explicit FilePreferences(QString path);
    void Set(const QString& key, const std::optional<Preference>& value) override;

private:
    QString path_;
};

} // namespace host
