#pragma once

#include "core/progress/ProgressInstallers.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/sync/SyncService.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/Device.h"

namespace Zorbel {

/// A device with the game's progress and rules on top of the SDK.
class ProgressFixture : public DeviceTest {
protected:
    ProgressFixture() : DeviceTest(GameProgressInstaller) {}

    static ReactiveGameProgress& ProgressOn(Device& any) { return any.Get<IReactiveGameProgressRepository>().Fetch(); }
    static Service::AccountSeed WithProgress(const GameProgress& progress) {
        return {.profiles = {{.progress = ExternalAppData{progress}.ToJson().toStdString()}}};
    }
    /// Gives the number of values.
    std::size_t SyncAll(Device& any) { return AwaitAll(any.Get<ISyncService>().SyncAll()).size(); }
};

} // namespace Zorbel
