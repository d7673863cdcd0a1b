/*
 * Loads the scenery of the scene's world, plays its music and shows its backdrop. The installer
 * settles the world and its asset references, `Scenery` loads from them, and the music player and
 * the binder each wait for its result, which is null if there is nothing to show.
 */
#include "brushing/scene/Scenery.h"

#include "core/assets/GameContent.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/sound/SoundManager.h"
#include "core/timing/GameplaySequence.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel::Brushing {
namespace {

using Assets = const BrushingSceneAssets*;

} // namespace

Scenery::Scenery(const BrushingSceneAssetsReference& reference, IAssetLoaderT<BrushingSceneAssets>& loader,
                 const GameContent& content, rx::IScheduler& scheduler)
    : assets_(LoadOrStandIn(loader, reference, content.FirstWorld().BrushingSceneAssets(), scheduler)) {}

WorldMusicPlayer::WorldMusicPlayer(ISoundManager& sounds, const IGameplaySequenceRunner& runner,
                                   const Scenery& scenery) {
    scenery.Loaded().Subscribe(life_, [&, this](Assets assets) {
        if (!assets)
            return;
        // Subscribed to only when the assets are there, so the music needs both the loaded scenery
        // and the start of the sequence.
        runner.StartNotification().Subscribe(life_, [&, assets] { sounds.PlayBackgroundSound(assets->worldMusic); });
        // Ends the music together with the player. The assets are read again at that point, so
        // they must stay loaded until then.
        life_.Add([&sounds, assets] { sounds.Stop(assets->worldMusic); });
    });
}

void SceneryInstaller(di::Container& container, const IWorldDescriptor& defaultWorld) {
    container.BindInstance(defaultWorld).IfNotBound();
    // Resolved again rather than taken from `defaultWorld`, because a world bound earlier wins.
    // The references below then belong to the world actually in use, unless they too were bound
    // beforehand.
    const auto& world = container.Resolve<IWorldDescriptor>();
    container.BindValue(world.BrushingSceneAssets()).IfNotBound();
    container.BindValue(world.BrushingSceneMonsters()).IfNotBound();
    container.Bind<Scenery>();
}

/// Keeps the clouds up until the scenery is there to be shown, or is given up.
class BrushingSceneBinder : public engine::Node {
    Q_OBJECT
    /// The `look` of a `WorldBackdrop`.
    ZORBEL_PROPERTY(QVariantMap, background)
    ZORBEL_PROPERTY(QUrl, hudBackground)

    void Created() override {
        // Comes before the subscription, so that the wait is registered even if `Loaded` answers
        // at once.
        loadingListener_->WaitForSceneToLoad();
        scenery_->Loaded().Subscribe(Life(), [this](Assets assets) {
            if (assets) {
                background.Set(assets->background.fields);
                hudBackground.Set(assets->hudBackground.url);
            }
            // Outside the check on purpose: without assets the properties stay as they are, but
            // the loading listener must still be released, or the clouds would never lift.
            loadingListener_->NotifyReady();
        });
    }

    engine::Injected<Scenery> scenery_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
};
ZORBEL_QML_TYPE(BrushingSceneBinder);

} // namespace Zorbel::Brushing

#include "Scenery.moc"
