#pragma once

#include <QString>
#include <algorithm>

// What is plainly mistyped never reaches the backend.

namespace Zorbel::Onboarding {

inline constexpr int kCodeLength = 6;

namespace EmailChecker {
/// The address in a field, without the blanks that a keyboard leaves around it.
inline QString TypedEmail(const QString& fieldText) {
    return fieldText.trimmed();
}
/// An address with a blank inside can receive no mail.
inline bool EmailSyntaxChecking(const QString& email) {
    return email.contains('@') && email.size() > 5 && std::ranges::none_of(email, [](QChar c) { return c.isSpace(); });
}
} // namespace EmailChecker

namespace PasswordChecker {
inline bool IsValidPassword(const QString& password) {
    return password.size() == kCodeLength && std::ranges::all_of(password, [](QChar c) { return c.isDigit(); });
}
} // namespace PasswordChecker

namespace PhoneAndValidationCodeChecker {
/// The number in a field as it is checked, stored and sent: without the blanks, dashes, dots and brackets that
/// people write to group its digits, so that "138 0000 0000" and "13800000000" are one number.
inline QString TypedPhoneNumber(const QString& fieldText) {
    QString number = fieldText;
    number.removeIf([](QChar c) { return c.isSpace() || QStringView(u"-.()").contains(c); });
    return number;
}
/// Whatever else it holds, which the backend judges, a number has a digit: a "+" alone is none.
inline bool IsValidPhoneNumber(const QString& phoneNumber) {
    return std::ranges::any_of(phoneNumber, [](QChar c) { return c.isDigit(); });
}
/// Whether two numbers are written alike once grouped the same, "00" counting as "+": the backend gives back the
/// number of a sign-up in that form.
inline bool SamePhoneNumber(const QString& one, const QString& other) {
    const auto plain = [](const QString& number) {
        const QString typed = TypedPhoneNumber(number);
        return typed.startsWith("00") ? '+' + typed.mid(2) : typed;
    };
    return plain(one) == plain(other);
}
inline bool IsValidCode(const QString& code) {
    return code.size() == kCodeLength;
}
} // namespace PhoneAndValidationCodeChecker

} // namespace Zorbel::Onboarding
