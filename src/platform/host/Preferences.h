#pragma once

#include <QString>
#include <map>
#include <optional>
#include <variant>

namespace host {

using Preference = std::variant<int, QString>;

/// The device's store of small values.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual std::optional<Preference> Get(const QString& key) const = 0;
    /// No value removes the key.
    virtual void Set(const QString& key, const std::optional<Preference>& value) = 0;
};

/// Preferences that last as long as the object.
class MemoryPreferences : public IPreferences {
public:
    std::optional<Preference> Get(const QString& key) const override;
    void Set(const QString& key, const std::optional<Preference>& value) override;

protected:
    std::map<QString, Preference> values_;
};

/// Stores "KEY=VALUE", as an integer if the value reads as one. Throws `std::invalid_argument` on any other form.
void SeedPreference(IPreferences& preferences, const QString& assignment);

} // namespace host
