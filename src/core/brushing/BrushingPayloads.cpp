/*
 * Builds installers that fill a scene's container later, when they are run, so what they bind
 * waits in the closures until then. Copying the setup copies its references and pointers but not
 * the descriptors, which must outlive the installer.
 */
#include "core/brushing/BrushingPayloads.h"

#include "core/brushing/BrushingReward.h"
#include "core/scenes/ZorbelNavigation.h"

namespace Zorbel {

di::Installer BrushingPayload(const BrushingSetup& setup) {
    return [setup](di::Container& container) {
        container.BindInstance(setup.world);
        // Another world may lend its scenery or monsters, while the world bound above stays the
        // one being played.
        container.BindValue((setup.sceneryOf ? *setup.sceneryOf : setup.world).BrushingSceneAssets());
        container.BindValue((setup.monstersOf ? *setup.monstersOf : setup.world).BrushingSceneMonsters());
        container.BindValue(setup.level).WithId(Worlds::InjectionID::Level);
        container.BindValue(setup.fromTutorial).WithId(Navigation::InjectionID::FromTutorial);
        container.BindValue(setup.back);
        // Without a mask nothing is bound for it here, and the same goes for the jaw and the beam.
        if (setup.mask)
            container.BindInstance(*setup.mask);
        if (setup.jaw)
            container.BindInstance(*setup.jaw);
        if (setup.beam)
            container.BindInstance(*setup.beam);
    };
}

di::Installer RewardPayload(std::shared_ptr<BrushingReward> reward, const IWorldDescriptor& world,
                            const IJawDescriptor& jaw, int level) {
    // The closure shares ownership of the reward but only refers to the world and the jaw.
    return [reward, &world, &jaw, level](di::Container& container) {
        container.BindShared(reward);
        container.BindInstance(world);
        container.BindInstance(jaw);
        container.BindValue(level).WithId(Worlds::InjectionID::Level);
    };
}

} // namespace Zorbel
