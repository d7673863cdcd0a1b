/*
 * Checks a user against comma-separated lists in the settings, which are read anew for each check.
 */
#include "devtools/menu/SecretMenuGate.h"

#include "foundation/preferences/Toggles.h"
#include "platform/host/Settings.h"

#include <QRegularExpression>

namespace Zorbel::DevTools {

bool SecretMenuGate::IsUserAuthorized(const QString& email, const QString& phoneNumber) const {
    return flavour_.IsChinaBuild() ? IsPhoneNumberAuthorized(phoneNumber) : IsEmailAuthorized(email);
}

bool SecretMenuGate::IsEmailAuthorized(const QString& email) const {
    const auto hosts = [&](const QString& domain) { return email.endsWith('@' + domain + ".com"); };
    return std::ranges::any_of(Listed("testers.domains"), hosts) || Listed("testers.emails").contains(email);
}

bool SecretMenuGate::IsPhoneNumberAuthorized(const QString& phoneNumber) const {
    return std::ranges::any_of(Listed("testers.phoneDigits"), [&](const QString& digits) {
        // The number must be the listed digits and one to three more, with nothing before or
        // after.
        const QString pattern = QRegularExpression::escape(digits) + "[0-9]{1,3}";
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(phoneNumber).hasMatch();
    });
}

QStringList SecretMenuGate::Listed(const QString& key) const {
    // Without SkipEmptyParts a setting of "," would list an empty domain and admit "bo@.com".
    return settings_.Find(key).value_or(QString()).remove(' ').split(',', Qt::SkipEmptyParts);
}

} // namespace Zorbel::DevTools
