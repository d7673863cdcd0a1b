#include "backend/session/connection/AccountConnectionFacade.h"

#include "backend/session/connection/CurrentModules.h"
#include "backend/session/login/MagicLinkLoginManager.h"
#include "backend/session/login/SMSCodeLoginManager.h"
#include "backend/transport/http/BackendExceptions.h"
#include "platform/engine/time/Clock.h"
#include "platform/host/Links.h"

namespace Vantrel {
namespace {

constexpr std::chrono::milliseconds kLinkPoll{500};

QUrl AsAbsoluteUrl(const QString& text) {
    const QUrl link(text);
    return link.isValid() && !link.isRelative()
               ? link
               : throw std::invalid_argument("The pending link is not an absolute URL");
}

} // namespace

AccountConnectionFacade::AccountConnectionFacade(MagicLinkLoginManager& magicLink, SMSCodeLoginManager& smsCode,
                                                 host::IIncomingLinks& links, engine::Clock& clock,
                                                 rx::IScheduler& scheduler, CurrentModules& modules)
    : magicLink_(magicLink), smsCode_(smsCode), links_(links), clock_(clock), scheduler_(scheduler), modules_(modules),
      account_(modules.Follow(&ConnectedAccountModules::Account)),
      profiles_(modules.Follow(&ConnectedAccountModules::Profile)),
      externalAppData_(modules.Follow(&ConnectedAccountModules::ExternalAppData)),
      brushings_(modules.Follow(&ConnectedAccountModules::Brushings)),
      reminders_(modules.Follow(&ConnectedAccountModules::Reminders)) {}

rx::Observable<AccountPtr> AccountConnectionFacade::CreateEmailAccount(
    const QString& firstName, const QString& email, int age, const QString& countryCode, bool parentalConsent,
    const QString& parentalEmail, bool acceptCommercialNews, const std::function<void()>& setUp) {
    const auto birthday = age >= 1 ? std::optional(clock_.Now().date().addYears(-age)) : std::nullopt;
    return Connect(magicLink_.CreateEmailAccount(firstName, email, birthday, countryCode, parentalConsent,
                                                 parentalEmail, acceptCommercialNews),
                   setUp);
}

rx::Observable<> AccountConnectionFacade::RequestMagicLink(const QString& email) {
    return magicLink_.RequestMagicLink(email);
}

rx::Observable<> AccountConnectionFacade::WaitForMagicLinkLoggedIn() const {
    return magicLink_.LoginInProgress();
}

rx::Observable<AccountPtr> AccountConnectionFacade::LoginWithMagicLink(const QString& email,
                                                                       const std::function<void()>& setUp) {
    return rx::Interval(scheduler_, kLinkPoll)
        .Select([this] { return links_.TakePendingLink(); })
        .First([](const QString& link) { return !link.isEmpty(); })
        .SelectMany([this, email, setUp](const QString& link) {
            // Whoever sent a link of their own would otherwise have this family's brushings flow into their account.
            return Connect(magicLink_.LoginWithMagicLink(AsAbsoluteUrl(link)).Select([email](BackendAccount reply) {
                if (reply.email.compare(email.trimmed(), Qt::CaseInsensitive) != 0)
                    throw ConnectionErrorException(400, ConnectionErrorID::InvalidMagicLink);
                return reply;
            }),
                           setUp);
        });
}

rx::Observable<AccountPtr> AccountConnectionFacade::LoginWithExplicitMagicLink(const QUrl& link) {
    return Connect(magicLink_.LoginWithMagicLink(link));
}

rx::Observable<AccountPtr> AccountConnectionFacade::LoginWithTemporaryPassword(const QString& email,
                                                                               const QString& password,
                                                                               const std::function<void()>& setUp) {
    return Connect(magicLink_.LoginWithTemporaryPassword(email, password), setUp);
}

rx::Observable<AccountPtr>
AccountConnectionFacade::CreateSMSAccount(const QString& firstName, const QString& phoneNumber,
                                          const QString& verificationCode, const QString& countryCode,
                                          std::optional<QDate> birthday, const std::function<void()>& setUp) {
    return Connect(smsCode_.CreateSMSAccount(firstName, phoneNumber, verificationCode, birthday, Gender::Unknown,
                                             countryCode, true),
                   setUp);
}

// The backend's sign-up has no field for the handedness.
rx::Observable<AccountPtr>
AccountConnectionFacade::CreateSMSAccount(const QString& firstName, const QString& phoneNumber,
                                          const QString& verificationCode, std::optional<QDate> birthday, Gender gender,
                                          Handedness, const QString& country, bool parentalConsent) {
    return Connect(smsCode_.CreateSMSAccount(firstName, phoneNumber, verificationCode, birthday, gender, country,
                                             parentalConsent));
}

rx::Observable<> AccountConnectionFacade::RequestSMSCode(const QString& phoneNumber) {
    return smsCode_.RequestSMSCode(phoneNumber);
}

rx::Observable<AccountPtr> AccountConnectionFacade::LoginWithSMSCode(const QString& phoneNumber,
                                                                     const QString& verificationCode,
                                                                     const std::function<void()>& setUp) {
    return Connect(smsCode_.LoginWithSMSCode(phoneNumber, verificationCode), setUp);
}

rx::Observable<AccountPtr> AccountConnectionFacade::RetrieveConnectedAccount() {
    return modules_.Restore() ? account_.AsObservable() : rx::Empty<AccountPtr>();
}

rx::Observable<AccountPtr> AccountConnectionFacade::Connect(const rx::Observable<BackendAccount>& login,
                                                            const std::function<void()>& setUp) {
    return login.First().Select([this, setUp](const BackendAccount& reply) {
        modules_.CreateConnectedAccount(reply, setUp);
        return account_.Value();
    });
}

} // namespace Vantrel
