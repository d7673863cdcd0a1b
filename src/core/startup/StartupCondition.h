#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

/// Something that the start-up waits for. Once satisfied it stays so.
class StartupCondition {
public:
    const rx::ReadOnlyReactiveProperty<bool>& IsSatisfied() const { return satisfied_; }

protected:
    void ClearCondition() { satisfied_.Set(true); }

private:
    rx::ReactiveProperty<bool> satisfied_{false};
};

namespace Startup::InjectionID {
/// True when the scene is loaded again to retry a download.
inline constexpr char ReloadStatus[] = "Zorbel.Worlds.ReloadStatus";
} // namespace Startup::InjectionID

} // namespace Zorbel
