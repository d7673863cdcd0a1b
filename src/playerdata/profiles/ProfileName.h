#pragma once

#include <QString>

namespace Vantrel {

/// A first name that the backend accepts.
class ProfileName {
public:
    /// Throws `std::invalid_argument` unless the text is valid.
    explicit ProfileName(QString text);

    /// Two to twenty word characters of any script, each optionally followed by a hyphen and a space.
    static bool IsValid(const QString& text);

    const QString& ToString() const { return text_; }

private:
    QString text_;
};

} // namespace Vantrel
