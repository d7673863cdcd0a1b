/*
 * Builds the whole-number and keyed-record helpers on the virtual `Put`, `Find` and `KeepAside`,
 * with one shared check of the field's type.
 */
#include "backend/transport/database/IBackendDB.h"

namespace Vantrel {
namespace {

qint64 WholeNumber(const data::Json& document, const std::string& field) {
    const auto found = document.find(field);
    if (found == document.end() || !found->is_number_integer())
        throw DatabaseException("No whole number is stored under " + field);
    return found->get<qint64>();
}

} // namespace

void IBackendDB::SaveLong(qint64 value, const QString& label) {
    // The label names both collection and field: saving 7 as "x" puts {"x": 7} into collection
    // "x".
    Put(label, kSingle, {{label.toStdString(), value}});
}

std::optional<qint64> IBackendDB::FindLong(const QString& label) const {
    const auto document = Find(label, kSingle);
    if (!document)
        return std::nullopt;
    // Only a misshapen document is handled here; what `Find` throws reaches the caller.
    try {
        return WholeNumber(*document, label.toStdString());
    } catch (const DatabaseException& error) {
        KeepAside(label, *document, error.what());
        return std::nullopt;
    }
}

qint64 IBackendDB::GetLong(const QString& label) const {
    const auto value = FindLong(label);
    return value ? *value : throw DatabaseException("No whole number is stored under " + label.toStdString());
}

void IBackendDB::PutKeyed(const QString& collection, const data::Json& document, std::string_view idKey) {
    // The key is read first, so a record without one throws before anything is stored.
    Put(collection, WholeNumber(document, std::string(idKey)), document);
}

} // namespace Vantrel
