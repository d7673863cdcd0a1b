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
    Put(label, kSingle, {{label.toStdString(), value}});
}

qint64 IBackendDB::GetLong(const QString& label) const {
    return WholeNumber(Find(label, kSingle).value_or(data::Json()), label.toStdString());
}

void IBackendDB::PutKeyed(const QString& collection, const data::Json& document, std::string_view idKey) {
    Put(collection, WholeNumber(document, std::string(idKey)), document);
}

} // namespace Vantrel
