#pragma once

#include "backend/session/CurrentFacade.h"
#include "backend/session/IAccountFacade.h"

#include <optional>

class QUrl;

namespace Vantrel {

class IBrushingFacade;
class IExternalAppDataFacade;
class IProfileFacade;
class IRemindersFacade;
enum class Gender;
enum class Handedness;

using AccountPtr = std::shared_ptr<IAccountFacade>;

/// Signs up, logs in, restores the stored login, and leads to the logged-in account's data. A login or sign-up runs
/// when subscribed to, gives the account once it is the current one, and fails as BackendExceptions.h describes.
///
/// A facade may be kept past its logout: its calls then fail or do nothing.
class IAccountConnectionService {
public:
    virtual ~IAccountConnectionService() = default;

    /// An `age` below 1 sends no birthday. What `setUp` writes once the new account is the current one is stored with
    /// it, as one change: if either is refused, neither is kept, and the sign-up fails with the refusal.
    virtual rx::Observable<AccountPtr> CreateEmailAccount(const QString& firstName, const QString& email, int age,
                                                          const QString& countryCode, bool parentalConsent,
                                                          const QString& parentalEmail, bool acceptCommercialNews,
                                                          const std::function<void()>& setUp = {}) = 0;
    /// Has the backend send a magic link and a temporary password.
    virtual rx::Observable<> RequestMagicLink(const QString& email) = 0;
    /// Emits whenever a magic-link login starts.
    virtual rx::Observable<> WaitForMagicLinkLoggedIn() const = 0;
    /// Waits, however long, for the app to be opened with a link, and logs in with that. A link of an account other
    /// than that of `email`, which the parent asked for, is refused as an invalid one and logs nothing in. Each login
    /// stores what `setUp` writes with the login, as a sign-up does.
    virtual rx::Observable<AccountPtr> LoginWithMagicLink(const QString& email,
                                                          const std::function<void()>& setUp = {}) = 0;
    virtual rx::Observable<AccountPtr> LoginWithTemporaryPassword(const QString& email, const QString& password,
                                                                  const std::function<void()>& setUp = {}) = 0;

    /// With parental consent, and neither gender nor handedness. `setUp` as for `CreateEmailAccount`.
    virtual rx::Observable<AccountPtr> CreateSMSAccount(const QString& firstName, const QString& phoneNumber,
                                                        const QString& verificationCode, const QString& countryCode,
                                                        std::optional<QDate> birthday,
                                                        const std::function<void()>& setUp = {}) = 0;
    virtual rx::Observable<AccountPtr> CreateSMSAccount(const QString& firstName, const QString& phoneNumber,
                                                        const QString& verificationCode, std::optional<QDate> birthday,
                                                        Gender gender, Handedness handedness, const QString& country,
                                                        bool parentalConsent) = 0;
    /// Comes before `CreateSMSAccount` and `LoginWithSMSCode`.
    virtual rx::Observable<> RequestSMSCode(const QString& phoneNumber) = 0;
    virtual rx::Observable<AccountPtr> LoginWithSMSCode(const QString& phoneNumber, const QString& verificationCode,
                                                        const std::function<void()>& setUp = {}) = 0;

    /// Restores the stored login during the call, without the network, and gives `CurrentAccount`, which never
    /// completes. When there is no usable login it completes at once without a value.
    virtual rx::Observable<AccountPtr> RetrieveConnectedAccount() = 0;

    virtual const CurrentFacade<IAccountFacade>& CurrentAccount() const = 0;
    virtual const CurrentFacade<IProfileFacade>& Profiles() const = 0;
    virtual const CurrentFacade<IExternalAppDataFacade>& ExternalAppData() const = 0;
    virtual const CurrentFacade<IBrushingFacade>& Brushings() const = 0;
    virtual const CurrentFacade<IRemindersFacade>& Reminders() const = 0;
};

/// The login for a caller that has the link already.
class IPrivateAccountConnectionFacade {
public:
    virtual ~IPrivateAccountConnectionFacade() = default;
    virtual rx::Observable<AccountPtr> LoginWithExplicitMagicLink(const QUrl& link) = 0;
};

} // namespace Vantrel
