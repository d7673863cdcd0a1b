/*
 * Turns the backend's account into the local record and keeps that record in memory and in the
 * database.
 */
#include "backend/session/account/Account.h"

#include "backend/transport/account/BackendAccount.h"

namespace Vantrel {

Account AsAccount(const BackendAccount& account) {
    return {.id = account.id,
            .email = account.email,
            .phoneNumber = account.phone_number,
            .ownerProfileID = account.owner_profile_id,
            .commercialOptIn = account.commercial_opt_in,
            .isDeleted = account.deleted_account,
            .parentalConsent = account.parental_consent,
            .parentalEmail = account.parental_email};
}

AccountRepository::AccountRepository(IBackendDB& database, const BackendAccount* login) : database_(database) {
    // The account of a login wins over a stored one, which is not even read then.
    if (login)
        SaveAccount(AsAccount(*login));
    else if (const auto stored = database_.Get<Account>())
        account_ = *stored;
    else
        throw AccountNotFoundException();
}

void AccountRepository::SaveAccount(const Account& account) {
    // The database comes first: if it throws, `Current` still gives the former account.
    database_.Save(account);
    account_ = account;
}

} // namespace Vantrel
