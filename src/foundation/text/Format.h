#pragma once

#include <QStringList>
#include <stdexcept>

namespace Vantrel {

/// A format text has a stray brace, or a placeholder without an argument.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Puts the arguments in place of {0}, {1}... Doubled braces stand for themselves.
QString Format(const QString& format, const QStringList& arguments);

} // namespace Vantrel
