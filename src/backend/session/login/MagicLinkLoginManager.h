#pragma once

#include "backend/transport/account/BackendAccount.h"
#include "platform/rx/Subject.h"

#include <QDate>
#include <QUrl>
#include <optional>

namespace Vantrel {

class IDisconnectedBackendRequestSender;

/// Sign-up and login by e-mail. There is no lasting password: the backend mails a link and a temporary one.
class MagicLinkLoginManager {
public:
    explicit MagicLinkLoginManager(IDisconnectedBackendRequestSender& sender) : sender_(sender) {}

    rx::Observable<BackendAccount> CreateEmailAccount(const QString& firstName, const QString& email,
                                                      std::optional<QDate> birthday, const QString& countryCode,
                                                      bool parentalConsent, const QString& parentalEmail,
                                                      bool acceptCommercialNews);
    rx::Observable<> RequestMagicLink(const QString& email);
    /// An https link carries a code that has yet to be validated; a link of the app's own scheme ends in a valid one.
    rx::Observable<BackendAccount> LoginWithMagicLink(const QUrl& link);
    rx::Observable<BackendAccount> LoginWithTemporaryPassword(const QString& email, const QString& password);

    /// Emits during each call of `LoginWithMagicLink`.
    rx::Observable<> LoginInProgress() const { return loginInProgress_; }

private:
    rx::Observable<QString> ValidateCode(const QString& code);
    rx::Observable<BackendAccount> LoginWithValidatedCode(const QString& code);

    IDisconnectedBackendRequestSender& sender_;
    rx::Subject<> loginInProgress_;
};

} // namespace Vantrel
