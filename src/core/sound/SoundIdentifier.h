#pragma once

#include <QString>

namespace Zorbel {

/// Names a sound: the name of its file without the suffix, or the id of a text that has a voice. Empty means none.
struct SoundIdentifier {
    SoundIdentifier() = default;
    SoundIdentifier(QString name) : id(std::move(name)) {}
    SoundIdentifier(const char* name) : id(name) {}

    bool IsSet() const { return !id.isEmpty(); }
    bool operator==(const SoundIdentifier&) const = default;
    bool operator<(const SoundIdentifier& other) const { return id < other.id; }

    QString id;
};

} // namespace Zorbel
