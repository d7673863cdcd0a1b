#pragma once

#include "backend/transport/account/NotificationType.h"
#include "playerdata/profiles/ToothbrushModel.h"

#include <QDateTime>
#include <map>
#include <optional>

namespace Vantrel {
class IPersistentKeyValueStorage;
}

namespace Zorbel::Onboarding {

/// Ids under which a screen is given what the state held when the screen was made.
namespace InjectionID {
inline constexpr char Email[] = "Zorbel.Onboarding.Email";
inline constexpr char PhoneNumber[] = "Zorbel.Onboarding.PhoneNumber";
inline constexpr char TemporaryCode[] = "Zorbel.Onboarding.TemporaryCode";
inline constexpr char RemainingTime[] = "Zorbel.Onboarding.RemainingTime";
} // namespace InjectionID

/// A daily reminder that waits for the account to exist.
struct ReminderNotification {
    QString title;
    QString text;
    QDateTime time;
    bool active = false;
};

/// What a sign-up request carries that setting up its account depends on.
struct SignUpRequest {
    QString identifier; ///< The e-mail address or the phone number.
    QString code{};     ///< The SMS code that it spends, if any; once it is sent, a digest of that.
    bool sendsBirthday = false;
};

/// Everything that is entered before there is an account to keep it in.
class OnboardingControllerState {
public:
    explicit OnboardingControllerState(Vantrel::IPersistentKeyValueStorage& prefs) : prefs_(prefs) {}

    void RecordProfile(const QString& name, const QString& color, std::optional<QDate> dateOfBirth);
    /// These two also remember the identifier on the device.
    void RecordEmail(const QString& address);
    void RecordPhoneNumber(const QString& number);

    QString profileName;
    QString favoriteColor; ///< A `ColorWord`.
    std::optional<QDate> birthday;
    QString email;
    QString phoneNumber;
    QString temporaryCode;
    int remainingTime = 0; ///< Seconds until another SMS may be asked for.
    Vantrel::ToothbrushModel toothbrushModel{};
    std::map<Vantrel::NotificationType, ReminderNotification> reminders;
    /// A sign-up that got no answer, or one that the device could not keep, and so may have made its account all the
    /// same.
    std::optional<SignUpRequest> unansweredSignUp;
    /// A login has set up the account that such a sign-up made, so the onboarding ends as the sign-up would have.
    bool signUpFinishedByLogin = false;

private:
    Vantrel::IPersistentKeyValueStorage& prefs_;
};

} // namespace Zorbel::Onboarding
