/*
 * Walks the format once from left to right, so braces inside an inserted argument are copied as
 * they are.
 */
#include "foundation/text/Format.h"

namespace Vantrel {

QString Format(const QString& format, const QStringList& arguments) {
    QString result;
    for (qsizetype at = 0; at < format.size(); ++at) {
        const QChar character = format[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            result += format[at++];
        } else {
            // A lone } finds itself and an unclosed { finds -1, so both fail close > at, while {}
            // and {x} fail in toUInt.
            const qsizetype close = format.indexOf('}', at);
            bool valid = close > at;
            const qsizetype index = valid ? format.mid(at + 1, close - at - 1).toUInt(&valid) : 0;
            if (!valid || index >= arguments.size())
                throw FormatError("The arguments do not fit the format \"" + format.toStdString() + '"');
            result += arguments[index];
            at = close;
        }
    }
    return result;
}

} // namespace Vantrel
