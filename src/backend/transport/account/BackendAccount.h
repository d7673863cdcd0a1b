#pragma once

#include "platform/data/Fields.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

namespace Vantrel {

/// The account as a login, a sign-up or a download returns it. Only the first two carry tokens.
struct BackendAccount {
    qint64 id = 0;
    QString email;
    QString phone_number;
    qint64 owner_profile_id = 0;
    bool commercial_opt_in = false;
    bool deleted_account = false;
    bool parental_consent = false;
    QString parental_email;
    std::vector<data::Json> profiles; ///< Read by the profile store.
    QString access_token;
    QString refresh_token;
    QString token_expires;
    DATA_FIELDS(id, email, phone_number, owner_profile_id, commercial_opt_in, deleted_account, parental_consent,
                parental_email, profiles, access_token, refresh_token, token_expires)
};

} // namespace Vantrel
