#pragma once

#include "backend/transport/database/IBackendDB.h"

namespace Vantrel {

class AccountLifetime;

/// One account's view of the database. After the logout it reads as empty and drops every write, so that an object
/// which someone has kept can neither leave records behind nor see the next family's.
class AccountDB final : public IBackendDB {
public:
    AccountDB(IBackendDB& database, const AccountLifetime& account) : database_(database), account_(account) {}

    bool IsEmpty() const override;
    void Clear() override;
    void Transaction(const std::function<void()>& work) override;

    void Put(const QString& collection, qint64 id, const data::Json& document) override;
    std::optional<data::Json> Find(const QString& collection, qint64 id) const override;
    data::Json All(const QString& collection, qint64 firstID) const override;
    void Erase(const QString& collection, qint64 id) override;
    std::size_t Count(const QString& collection) const override;
    void KeepAside(const QString& collection, const data::Json& document, const std::string& why) const override;

private:
    IBackendDB& database_;
    const AccountLifetime& account_;
};

} // namespace Vantrel
