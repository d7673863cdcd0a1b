#pragma once

#include <QString>
#include <algorithm>

// What is plainly mistyped never reaches the backend.

namespace Zorbel::Onboarding {

inline constexpr int kCodeLength = 6;

namespace EmailChecker {
inline bool EmailSyntaxChecking(const QString& email) {
    return email.contains('@') && email.size() > 5;
}
} // namespace EmailChecker

namespace PasswordChecker {
inline bool IsValidPassword(const QString& password) {
    return password.size() == kCodeLength && std::ranges::all_of(password, [](QChar c) { return c.isDigit(); });
}
} // namespace PasswordChecker

namespace PhoneAndValidationCodeChecker {
inline bool IsValidPhoneNumber(const QString& phoneNumber) {
    return !phoneNumber.isEmpty();
}
inline bool IsValidCode(const QString& code) {
    return code.size() == kCodeLength;
}
} // namespace PhoneAndValidationCodeChecker

} // namespace Zorbel::Onboarding
