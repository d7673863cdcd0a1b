/*
 * Restores the account and syncs in the background, while the startup condition is cleared without
 * waiting for the sync.
 */
#include "core/startup/BackendStartedCondition.h"

#include "backend/session/IAccountConnectionService.h"
#include "core/sync/SyncService.h"

namespace Zorbel {

void BackendStartedCondition::Initialize() {
    connection_.RetrieveConnectedAccount()
        .Where([](const Vantrel::AccountPtr& account) { return account != nullptr; })
        .SelectMany([this] { return sync_.SyncAll().CatchIgnore(); })
        .Subscribe(life_);
    ClearCondition();
    // Read after the retrieval has begun, so an account that is restored at once counts.
    started_.OnNext(connection_.CurrentAccount().Value() != nullptr);
}

} // namespace Zorbel
