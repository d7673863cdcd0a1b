#pragma once

#include <QString>

namespace host {
class Settings;
}
namespace Vantrel {
class AppFlavourToggle;
}

namespace Zorbel::DevTools {

/// Knows the testers, by the settings "testers.*". An empty setting authorises nobody.
class SecretMenuGate {
public:
    SecretMenuGate(const host::Settings& settings, const Vantrel::AppFlavourToggle& flavour)
        : settings_(settings), flavour_(flavour) {}

    /// Goes by the phone number in the China flavour and by the address in the others.
    bool IsUserAuthorized(const QString& email, const QString& phoneNumber) const;

private:
    bool IsEmailAuthorized(const QString& email) const;
    bool IsPhoneNumberAuthorized(const QString& phoneNumber) const;
    QStringList Listed(const QString& key) const;

    const host::Settings& settings_;
    const Vantrel::AppFlavourToggle& flavour_;
};

} // namespace Zorbel::DevTools
