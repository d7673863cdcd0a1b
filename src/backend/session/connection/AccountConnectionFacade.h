#pragma once

#include "backend/session/IAccountConnectionService.h"

namespace engine {
class Clock;
}
namespace host {
class IIncomingLinks;
}

namespace Vantrel {

struct BackendAccount;
class CurrentModules;
class MagicLinkLoginManager;
class SMSCodeLoginManager;

/// Leads every road to an account, by e-mail, by phone or from the database, to the current modules.
class AccountConnectionFacade final : public IAccountConnectionService, public IPrivateAccountConnectionFacade {
public:
    AccountConnectionFacade(MagicLinkLoginManager& magicLink, SMSCodeLoginManager& smsCode, host::IIncomingLinks& links,
                            engine::Clock& clock, rx::IScheduler& scheduler, CurrentModules& modules);

    rx::Observable<AccountPtr> CreateEmailAccount(const QString& firstName, const QString& email, int age,
                                                  const QString& countryCode, bool parentalConsent,
                                                  const QString& parentalEmail, bool acceptCommercialNews,
                                                  const std::function<void()>& setUp = {}) override;
    rx::Observable<> RequestMagicLink(const QString& email) override;
    rx::Observable<> WaitForMagicLinkLoggedIn() const override;
    rx::Observable<AccountPtr> LoginWithMagicLink(const QString& email,
                                                  const std::function<void()>& setUp = {}) override;
    rx::Observable<AccountPtr> LoginWithExplicitMagicLink(const QUrl& link) override;
    rx::Observable<AccountPtr> LoginWithTemporaryPassword(const QString& email, const QString& password,
                                                          const std::function<void()>& setUp = {}) override;

    rx::Observable<AccountPtr> CreateSMSAccount(const QString& firstName, const QString& phoneNumber,
                                                const QString& verificationCode, const QString& countryCode,
                                                std::optional<QDate> birthday,
                                                const std::function<void()>& setUp = {}) override;
    rx::Observable<AccountPtr> CreateSMSAccount(const QString& firstName, const QString& phoneNumber,
                                                const QString& verificationCode, std::optional<QDate> birthday,
                                                Gender gender, Handedness handedness, const QString& country,
                                                bool parentalConsent) override;
    rx::Observable<> RequestSMSCode(const QString& phoneNumber) override;
    rx::Observable<AccountPtr> LoginWithSMSCode(const QString& phoneNumber, const QString& verificationCode,
                                                const std::function<void()>& setUp = {}) override;

    rx::Observable<AccountPtr> RetrieveConnectedAccount() override;

    const CurrentFacade<IAccountFacade>& CurrentAccount() const override { return account_; }
    const CurrentFacade<IProfileFacade>& Profiles() const override { return profiles_; }
    const CurrentFacade<IExternalAppDataFacade>& ExternalAppData() const override { return externalAppData_; }
    const CurrentFacade<IBrushingFacade>& Brushings() const override { return brushings_; }
    const CurrentFacade<IRemindersFacade>& Reminders() const override { return reminders_; }

private:
    rx::Observable<AccountPtr> Connect(const rx::Observable<BackendAccount>& login,
                                       const std::function<void()>& setUp = {});

    MagicLinkLoginManager& magicLink_;
    SMSCodeLoginManager& smsCode_;
    host::IIncomingLinks& links_;
    const engine::Clock& clock_;
    rx::IScheduler& scheduler_;
    CurrentModules& modules_;
    CurrentFacade<IAccountFacade> account_;
    CurrentFacade<IProfileFacade> profiles_;
    CurrentFacade<IExternalAppDataFacade> externalAppData_;
    CurrentFacade<IBrushingFacade> brushings_;
    CurrentFacade<IRemindersFacade> reminders_;
};

} // namespace Vantrel
