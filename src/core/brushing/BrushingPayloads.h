#pragma once

#include "core/scenes/ZorbelNavigation.h"
#include "core/worlds/IWorldDescriptor.h"
#include "platform/di/Container.h"

namespace Zorbel {

struct BrushingReward;

/// The index, from 0, of the level being played, as a constructor parameter.
using LevelIndex = di::Named<int, Worlds::InjectionID::Level>;

/// What a brushing is played with.
struct BrushingSetup {
    const IWorldDescriptor& world;
    int level = 0;
    const IMaskDescriptor* mask = nullptr;
    /// The camera tutorial has already placed the child in front of the camera.
    bool fromTutorial = false;

    /// Null for the world's own.
    const IWorldDescriptor* sceneryOf = nullptr;
    const IWorldDescriptor* monstersOf = nullptr;
    /// Null for the equipped ones.
    const IJawDescriptor* jaw = nullptr;
    const IBeamDescriptor* beam = nullptr;
    /// Where the child goes if they turn back before brushing.
    SceneReturn back;
};

/// The extra bindings of `GoToBrushing`.
di::Installer BrushingPayload(const BrushingSetup& setup);

/// The extra bindings of `GoToReward`: the `BrushingReward`, the `IWorldDescriptor`, the `IJawDescriptor` and the
/// `LevelIndex`.
di::Installer RewardPayload(std::shared_ptr<BrushingReward> reward, const IWorldDescriptor& world,
                            const IJawDescriptor& jaw, int level);

} // namespace Zorbel
