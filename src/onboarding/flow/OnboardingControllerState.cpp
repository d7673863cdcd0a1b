#include "onboarding/flow/OnboardingControllerState.h"

#include "foundation/preferences/KeyValueStorage.h"

namespace Zorbel::Onboarding {
namespace {

constexpr char kLastAccountIdentifier[] = "LastAccountIdentifier";

} // namespace

void OnboardingControllerState::RecordProfile(const QString& name, const QString& color,
                                              std::optional<QDate> dateOfBirth) {
    profileName = name;
    favoriteColor = color;
    birthday = dateOfBirth;
}

void OnboardingControllerState::RecordEmail(const QString& address) {
    email = address;
    prefs_.SetString(kLastAccountIdentifier, address, host::Sync::Gathered);
}

void OnboardingControllerState::RecordPhoneNumber(const QString& number) {
    phoneNumber = number;
    prefs_.SetString(kLastAccountIdentifier, number, host::Sync::Gathered);
}

} // namespace Zorbel::Onboarding
