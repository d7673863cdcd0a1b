#pragma once

#include "backend/transport/database/IBackendDB.h"

namespace Vantrel {

struct BackendAccount;

/// The parent's identity, which owns the children's profiles; in memory and in the local database.
struct Account {
    static constexpr char kCollection[] = "AccountRecord";

    qint64 id = 0;
    QString email;
    QString phoneNumber;
    qint64 ownerProfileID = 0;
    bool commercialOptIn = false;
    bool isDeleted = false;
    bool parentalConsent = false;
    QString parentalEmail;

    void Fields(auto& field) {
        field("ID", id);
        field("Email", email);
        field("PhoneNumber", phoneNumber);
        field("OwnerProfileID", ownerProfileID);
        field("CommercialOptIn", commercialOptIn);
        field("IsDeleted", isDeleted);
        field("ParentalConsent", parentalConsent);
        field("ParentalEmail", parentalEmail);
    }
};

Account AsAccount(const BackendAccount& account);

/// The database holds records, but not the account that they belong to.
class AccountNotFoundException : public DatabaseException {
public:
    AccountNotFoundException() : DatabaseException("Account could not be found") {}
};

/// Keeps the account in the local database.
class AccountRepository {
public:
    /// Stores the account of a login. Without one it loads the stored account, or throws `AccountNotFoundException`.
    AccountRepository(IBackendDB& database, const BackendAccount* login);

    const Account& Current() const { return account_; }
    void SaveAccount(const Account& account);

private:
    IBackendDB& database_;
    Account account_;
};

} // namespace Vantrel
