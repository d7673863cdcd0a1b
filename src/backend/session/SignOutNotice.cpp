#include "backend/session/SignOutNotice.h"

#include "foundation/preferences/KeyValueStorage.h"

namespace Vantrel {
namespace {

const QString kKey = "SignedOutByTheGame";

} // namespace

void SignOutNotice::Raise() {
    preferences_.SetInt(kKey, 1);
}

bool SignOutNotice::Take() {
    const bool raised = preferences_.HasKey(kKey);
    Drop();
    return raised;
}

void SignOutNotice::Drop() {
    if (preferences_.HasKey(kKey))
        preferences_.DeleteKey(kKey);
}

} // namespace Vantrel
