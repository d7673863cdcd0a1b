/*
 * Builds relative URLs by percent-encoding each value before it joins the text, while the
 * pattern's own characters are copied as they stand.
 */
#include "backend/transport/requests/URLFormatter.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

namespace Vantrel::URLFormatter {
namespace {

QString AsSegment(const QString& value) {
    if (value == "." || value == "..")
        throw std::invalid_argument("A path parameter cannot be a dot segment");
    // Colons stay as they are: the backend knows a toothbrush by its MAC address in that form.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, ":"));
}

} // namespace

QString Format(const QString& pattern, const Parameters& values) {
    static const QRegularExpression placeholder("@(\\w+)");
    QString result;
    // Marks the end of the pattern text already taken over. Only the pattern is scanned, so a
    // value that contains "@version" is not filled in turn.
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        const auto parameter = std::ranges::find(values, match.captured(1), &Parameter::name);
        // A name without a value stays as written: copied does not move, so the next piece or the
        // tail carries "@other" over.
        if (parameter == values.end())
            continue;
        result += pattern.sliced(copied, match.capturedStart() - copied) + AsSegment(parameter->value);
        copied = match.capturedEnd();
    }
    return result + pattern.sliced(copied);
}

QString AddQuery(const QString& endpoint, const Parameters& values) {
    QStringList items;
    for (const auto& [name, value] : values)
        items.append(name + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return items.isEmpty() ? endpoint : endpoint + '?' + items.join('&');
}

} // namespace Vantrel::URLFormatter
