#pragma once

#include "core/startup/StartupCondition.h"
#include "platform/di/Container.h"
#include "platform/rx/Subject.h"

namespace Vantrel {
class IAccountConnectionService;
}

namespace Zorbel {

class ISyncService;

/// Restores the stored login and starts a sync, which nothing waits for.
class BackendStartedCondition final : public StartupCondition, public di::IInitializable {
public:
    BackendStartedCondition(Vantrel::IAccountConnectionService& connection, ISyncService& sync)
        : connection_(connection), sync_(sync) {}

    void Initialize() override;
    /// Tells, once, whether an account is connected.
    rx::Observable<bool> OnBackendStarted() const { return started_; }

private:
    Vantrel::IAccountConnectionService& connection_;
    ISyncService& sync_;
    rx::Subject<bool> started_;
    rx::Lifetime life_;
};

} // namespace Zorbel
