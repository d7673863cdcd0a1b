/*
 * Keeps preferences in a map in memory and turns a "KEY=VALUE" text into a typed entry of any
 * store.
 */
#include "platform/host/Preferences.h"

#include <stdexcept>

namespace host {

std::optional<Preference> MemoryPreferences::Get(const QString& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void MemoryPreferences::Set(const QString& key, const std::optional<Preference>& value, Sync) {
    if (value)
        values_[key] = *value;
    else
        values_.erase(key);
}

void SeedPreference(IPreferences& preferences, const QString& assignment) {
    // Splits at the first sign only: "a=b=c" stores "b=c" under "a", while "=5" and "a" throw.
    const auto equals = assignment.indexOf('=');
    if (equals < 1)
        throw std::invalid_argument("Expected KEY=VALUE, got " + assignment.toStdString());
    const QString value = assignment.mid(equals + 1);
    bool isInteger = false;
    // Text such as "1.5", or a number too big for an int, stays text.
    const int number = value.toInt(&isInteger);
    preferences.Set(assignment.left(equals), isInteger ? Preference(number) : Preference(value));
}

} // namespace host
