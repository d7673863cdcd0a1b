/*
 * Binds what deals with a child's progress, in one installer for the app and two for scenes. The
 * reader and the coverage check work on stored copies, whose JSON they first turn into a
 * `GameProgress`, while the rest of the game is given the live progress that the repository owns.
 * The factories take what they need from the container handed to them.
 */
#include "core/progress/ProgressInstallers.h"

#include "core/assets/GameContent.h"
#include "core/brushing/PendingReward.h"
#include "core/items/BrushingMaskLoader.h"
#include "core/items/BrushingSelectors.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/items/ShopItemUnlockedComputer.h"
#include "core/profiles/ProfileControllers.h"
#include "core/progress/DiamondTallies.h"
#include "core/progress/GameProgressConflictSolver.h"
#include "core/progress/ProgressComputer.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/sync/SyncService.h"
#include "core/worlds/StarfishComputer.h"
#include "core/worlds/WorldProgressComputer.h"
#include "platform/data/Json.h"
#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/progress/ExternalAppDataMerger.h"

namespace Zorbel {
namespace {

auto MakeConflictSolver(di::Container& app) {
    using Vantrel::AppData;
    // The clock is held by reference, so it has to outlive the solver. The time is asked for at
    // each merge, not when the solver is made.
    return std::make_unique<Vantrel::ExternalAppDataConflictSolver>(
        [&clock = app.Resolve<engine::Clock>()](const AppData& server, const AppData& saved, const AppData& synced) {
            return GameProgressConflictSolver::Solve(server, saved, synced, clock.UtcNow());
        });
}

/// A document that the format reads, and that plays no more levels on an island than the island has: one with more
/// would unlock what the child never played.
auto MakeProgressReader(di::Container& app) {
    // Without `GameContent` no island is found, and every document that can be read passes.
    return std::make_unique<Vantrel::ExternalAppDataReader>(
        [content = app.TryResolve<GameContent>()](const Vantrel::AppData& copy) {
            GameProgress progress;
            try {
                progress = ExternalAppData::FromJson(copy.content).ToGameProgress();
            } catch (const data::JsonError&) {
                return false;
            }
            return std::ranges::none_of(progress.progression, [&](const auto& world) {
                try {
                    // For an island of 5 levels, a world with 5 level records passes, and one with
                    // 6 has the whole document refused.
                    const WorldDescriptor* island = content ? content->FindWorld(world.first) : nullptr;
                    return island && std::ssize(world.second.levels) > island->LevelCount();
                } catch (const std::runtime_error&) {
                    return false; // A world that this version does not have yet is taken on trust.
                }
            });
        });
}

/// Copies that the game cannot read cover nothing, and are never compared.
bool CoversProgress(const Vantrel::AppData& server, const Vantrel::AppData& local) {
    try {
        // The question is one-sided, so the server's copy has to come first. Both conversions are
        // inside the `try`: one unreadable copy is enough for false.
        return HoldsAllOf(ExternalAppData::FromJson(server.content).ToGameProgress(),
                          ExternalAppData::FromJson(local.content).ToGameProgress());
    } catch (const data::JsonError&) {
        return false;
    }
}

std::shared_ptr<ReactiveGameProgress> CurrentProgress(di::Container& app) {
    // Asks the class and not its interface, which has no `FindCurrent` and whose `Fetch` throws
    // where null is wanted here.
    ReactiveGameProgress* progress = app.Resolve<ReactiveGameProgressRepository>().FindCurrent();
    // The repository owns the progress, so the deleter does nothing. With the usual one, the last
    // holder to let go would destroy a mirror that is still in use.
    return progress ? std::shared_ptr<ReactiveGameProgress>(progress, [](auto*) {}) : nullptr;
}

} // namespace

void GameProgressInstaller(di::Container& container) {
    container.BindFactory<Vantrel::ExternalAppDataConflictSolver>(MakeConflictSolver);
    container.BindFactory<Vantrel::ExternalAppDataReader>(MakeProgressReader);
    container.BindValue(Vantrel::ExternalAppDataCoverage(&CoversProgress));
    container.Bind<ReactiveGameProgressRepository>().As<IReactiveGameProgressRepository>();
    container.BindLookup<ReactiveGameProgress>(CurrentProgress);
    container.Bind<SyncService>().As<ISyncService>();
    container.Bind<ProfileCreationController>().As<IProfileCreationController>();
    container.Bind<ProfileColorController>();
    container.Bind<PendingRewards>();

    container.Bind<ProgressComputer>().As<IProgressComputer>();
    // This one and the mask computer below are made while the installer runs, and take nothing
    // from the container.
    container.BindShared<IWorldProgressComputer>(MakeWorldProgressComputer());
    container.BindShared<IMaskUnlockedComputer>(MakeMaskUnlockedComputer());
    container.Bind<ShopItemUnlockedComputer>().As<IShopItemUnlockedComputer>();
    container.Bind<StarfishComputer>();
}

void MaskLoaderInstaller(di::Container& container) {
    const auto make = [](di::Container& scene) {
        const auto& content = scene.Resolve<GameContent>();
        return scene.Make<BrushingMaskLoader>(content.MaskWorlds(), content.NoMaskWorld());
    };
    container.BindFactory<BrushingMaskLoader>(make).As<IBrushingMaskLoader>();
}

void EquippedGearInstaller(di::Container& container) {
    // The default jaw is looked up by name in the scene, so `Items.DefaultJaw` has to be bound
    // before a selector is made. The beam below works the same way.
    const auto makeJawSelector = [](di::Container& scene) {
        return scene.Make<BrushingJawSelector>(scene.Resolve<const IJawDescriptor>("Items.DefaultJaw"));
    };
    const auto makeBeamSelector = [](di::Container& scene) {
        return scene.Make<BrushingBeamSelector>(scene.Resolve<const IBeamDescriptor>("Items.DefaultBeam"));
    };
    container.BindFactory<BrushingJawSelector>(makeJawSelector).As<IJawSelector>();
    container.BindFactory<BrushingBeamSelector>(makeBeamSelector).As<IBeamSelector>();
}

} // namespace Zorbel
