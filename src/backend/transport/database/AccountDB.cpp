/*
 * Asks the account anew on every call whether it has ended, so an object made before the logout
 * changes over by itself: until then calls pass to the shared database, afterwards they stop here.
 */
#include "backend/transport/database/AccountDB.h"

#include "backend/transport/account/AccountLifetime.h"

namespace Vantrel {

bool AccountDB::IsEmpty() const {
    return account_.HasEnded() || database_.IsEmpty();
}

void AccountDB::Clear() {
    if (!account_.HasEnded())
        database_.Clear();
}

void AccountDB::Transaction(const std::function<void()>& work) {
    // `work` runs even after the end, since callers may rely on its other effects; its writes
    // through this object are then dropped one by one.
    account_.HasEnded() ? work() : database_.Transaction(work);
}

void AccountDB::Put(const QString& collection, qint64 id, const data::Json& document) {
    if (!account_.HasEnded())
        database_.Put(collection, id, document);
}

std::optional<data::Json> AccountDB::Find(const QString& collection, qint64 id) const {
    if (account_.HasEnded())
        return std::nullopt;
    return database_.Find(collection, id);
}

data::Json AccountDB::All(const QString& collection, qint64 firstID) const {
    return account_.HasEnded() ? data::Json::array() : database_.All(collection, firstID);
}

void AccountDB::Erase(const QString& collection, qint64 id) {
    if (!account_.HasEnded())
        database_.Erase(collection, id);
}

std::size_t AccountDB::Count(const QString& collection) const {
    return account_.HasEnded() ? 0 : database_.Count(collection);
}

void AccountDB::KeepAside(const QString& collection, const data::Json& document, const std::string& why) const {
    // Though const, this can change the store, so it stops too.
    if (!account_.HasEnded())
        database_.KeepAside(collection, document, why);
}

} // namespace Vantrel
