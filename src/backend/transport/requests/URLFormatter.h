#pragma once

#include "platform/data/Fields.h"

#include <QString>
#include <string_view>
#include <vector>

namespace Vantrel {

/// Turns an endpoint template and parameter records into a fully escaped relative URL.
namespace URLFormatter {

struct Parameter {
    QString name;
    QString value;
};
using Parameters = std::vector<Parameter>;

/// Lists a record whose `DATA_FIELDS` are texts and whole numbers.
template <class Record>
Parameters ParametersOf(Record record) {
    Parameters parameters;
    auto collect = [&](std::string_view name, const auto& value) {
        parameters.push_back({QString::fromLatin1(name), QString("%1").arg(value)});
    };
    record.Fields(collect);
    return parameters;
}

/// Fills each "@name" of the pattern. Values may come from the backend, so none can change the URL's structure:
/// delimiters are escaped, and "." or ".." throws `std::invalid_argument`.
QString Format(const QString& pattern, const Parameters& values);

QString AddQuery(const QString& endpoint, const Parameters& values);

} // namespace URLFormatter
} // namespace Vantrel
