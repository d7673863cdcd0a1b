#pragma once

#include <QString>
#include <map>
#include <optional>
#include <variant>

namespace host {

using Preference = std::variant<int, QString>;

/// How far a write has gone when it returns. Unless it is gathered, it is in the file at once, where the next start
/// finds it however the game ends; what differs is whether it outlasts a power cut, and who waits for the disk.
enum class Sync {
    /// The write waits for the disk.
    Now,
    /// A thread of the store's own waits for the disk, so that no frame does.
    Soon,
    /// The system writes it out when it likes. For a step that guards what is itself kept no better.
    Unsynced,
    /// With the other gathered values of the turn, in one write at its end, or as soon as the storage is asked whether
    /// it kept them, and then as `Soon`. For a value that the game can lose to a kill in that turn.
    Gathered,
};

/// The device's store of small values.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::optional<Preference> Get(const QString& key) const = 0;
    /// No value removes the key.
    virtual void Set(const QString& key, const std::optional<Preference>& value, Sync sync = Sync::Now) = 0;
};

/// Preferences that last as long as the object.
class MemoryPreferences : public IPreferences {
public:
    std::optional<Preference> Get(const QString& key) const override;
    void Set(const QString& key, const std::optional<Preference>& value, Sync sync = Sync::Now) override;

protected:
    std::map<QString, Preference> values_;
};

/// Stores "KEY=VALUE", as an integer if the value reads as one. Throws `std::invalid_argument` on any other form.
void SeedPreference(IPreferences& preferences, const QString& assignment);

} // namespace host
