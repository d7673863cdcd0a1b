/*
 * Stores the reason as one number under one preference key, whose mere presence says that there is
 * something to tell.
 */
#include "backend/session/SignOutNotice.h"

#include "foundation/preferences/KeyValueStorage.h"

namespace Vantrel {
namespace {

const QString kKey = "SignedOutByTheGame";

} // namespace

void SignOutNotice::Raise(Reason reason) {
    preferences_.SetInt(kKey, static_cast<int>(reason));
}

std::optional<SignOutNotice::Reason> SignOutNotice::Take() {
    if (!preferences_.HasKey(kKey))
        return std::nullopt;
    const auto reason = static_cast<Reason>(preferences_.GetInt(kKey, static_cast<int>(Reason::SignedOut)));
    Drop();
    // Any number but 2 is told as a plain sign-out, so a stored 7 gives `SignedOut`.
    return reason == Reason::AccountDeleted ? reason : Reason::SignedOut;
}

void SignOutNotice::Drop() {
    if (preferences_.HasKey(kKey))
        preferences_.DeleteKey(kKey);
}

} // namespace Vantrel
