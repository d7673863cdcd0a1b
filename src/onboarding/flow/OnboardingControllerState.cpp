/*
 * Fills the onboarding state and writes the account identifier through to the device's
 * preferences.
 */
#include "onboarding/flow/OnboardingControllerState.h"

#include "backend/transport/account/SyncConfig.h"
#include "foundation/preferences/KeyValueStorage.h"

namespace Zorbel::Onboarding {

void OnboardingControllerState::RecordProfile(const QString& name, const QString& color,
                                              std::optional<QDate> dateOfBirth) {
    profileName = name;
    favoriteColor = color;
    birthday = dateOfBirth;
}

void OnboardingControllerState::RecordEmail(const QString& address) {
    email = address;
    // Address and phone number share this key, so whichever is recorded last replaces the other
    // there, while both fields keep their values.
    prefs_.SetString(Vantrel::SyncConfig::LastAccountIdentifierKey, address, host::Sync::Gathered);
}

void OnboardingControllerState::RecordPhoneNumber(const QString& number) {
    phoneNumber = number;
    prefs_.SetString(Vantrel::SyncConfig::LastAccountIdentifierKey, number, host::Sync::Gathered);
}

} // namespace Zorbel::Onboarding
