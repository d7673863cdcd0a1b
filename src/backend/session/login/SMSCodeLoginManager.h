#pragma once

#include "backend/transport/account/BackendAccount.h"
#include "platform/rx/Observable.h"
#include "playerdata/profiles/ProfileTraits.h"

#include <QDate>
#include <optional>

namespace Vantrel {

class IDisconnectedBackendRequestSender;

/// Sign-up and login by phone number. Either sends the code that the parent types together with the token of the
/// latest successful `RequestSMSCode`.
class SMSCodeLoginManager {
public:
    explicit SMSCodeLoginManager(IDisconnectedBackendRequestSender& sender) : sender_(sender) {}

    rx::Observable<> RequestSMSCode(const QString& phoneNumber);
    rx::Observable<BackendAccount> LoginWithSMSCode(const QString& phoneNumber, const QString& verificationCode);
    rx::Observable<BackendAccount> CreateSMSAccount(const QString& firstName, const QString& phoneNumber,
                                                    const QString& verificationCode, std::optional<QDate> birthday,
                                                    Gender gender, const QString& country, bool parentalConsent);

private:
    IDisconnectedBackendRequestSender& sender_;
    QString verificationToken_;
};

} // namespace Vantrel
