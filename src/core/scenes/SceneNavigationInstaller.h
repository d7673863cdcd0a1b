#pragma once

#include "core/scenes/SceneNavigationPresenter.h"

namespace Zorbel {

/// Binds the scene machine, its loader and the services beside them in the app's container.
void SceneNavigationInstaller(di::Container& container, SceneNavigationMap scenes);

} // namespace Zorbel
