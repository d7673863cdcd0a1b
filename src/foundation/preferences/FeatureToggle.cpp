/*
 * Keeps toggles in the preferences, where an absent key means that the default applies. No value
 * is cached here, so a change in the storage shows at the next query.
 */
#include "foundation/preferences/FeatureToggle.h"

namespace Vantrel {

bool FeatureToggleOnOff::Enabled() const {
    const ForcedState state = OverridenValue();
    return state == ForcedState::Default ? enabledByDefault_ : state == ForcedState::On;
}

ForcedState FeatureToggleOnOff::OverridenValue() const {
    if (!prefs_.HasKey(PrefKey()))
        return ForcedState::Default;
    // Any number but 1 reads as `Off`, and so does a stored text, for which `GetInt` gives 0.
    return prefs_.GetInt(PrefKey(), 0) == 1 ? ForcedState::On : ForcedState::Off;
}

void FeatureToggleOnOff::ForceAs(ForcedState state) {
    // A number that names no state, as a blueprint might pass, changes nothing.
    if (state == ForcedState::Default)
        prefs_.DeleteKey(PrefKey());
    else if (state == ForcedState::On || state == ForcedState::Off)
        prefs_.SetInt(PrefKey(), state == ForcedState::On ? 1 : 0);
}

bool FeatureToggleMultiVal::Enabled() const {
    return prefs_.HasKey(PrefKey());
}

std::optional<QString> FeatureToggleMultiVal::Value() const {
    return Enabled() ? prefs_.GetString(PrefKey(), "") : defaultValue_;
}

void FeatureToggleMultiVal::SetValue(const std::optional<QString>& value) {
    // Setting the default deletes the key, so `Enabled` becomes false again instead of reporting
    // an override equal to the default.
    if (value && value != defaultValue_)
        prefs_.SetString(PrefKey(), *value);
    else
        prefs_.DeleteKey(PrefKey());
}

} // namespace Vantrel
