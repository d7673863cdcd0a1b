/*
 * Registers how the game's content, its loaders and the start-up download are made. The app's
 * asset system lies at the bottom, `GameContent` and the typed loaders rest on it, and the scene
 * installers take their lists from those two. Factories given as lambdas do their work when
 * something resolves them, after the installer has returned, so they capture by value and look up
 * the rest in the container they are handed.
 */
#include "core/assets/ContentInstallers.h"

#include "core/assets/AssetWebrequestOverride.h"
#include "core/assets/GameContent.h"
#include "core/worlds/WorldListLoader.h"
#include "foundation/preferences/Toggles.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/BundleStore.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/Application.h"
#include "platform/host/Device.h"
#include "platform/host/Settings.h"

namespace Zorbel {
namespace {

// The fold makes one binding for each type in the pack. A new type of asset that is to be loaded
// through `IAssetLoaderT` must be added to the call in `ContentInstaller`.
template <class... Assets>
void BindLoaders(di::Container& container) {
    (container.Bind<AssetLoader<Assets>>().template As<IAssetLoaderT<Assets>>(), ...);
}

template <class Interface, class Descriptor>
void BindDescriptor(di::Container& container, std::string_view id, const Descriptor& (GameContent::*get)() const) {
    // The descriptor belongs to the content, not to the container, so the pointer's deleter does
    // nothing; the default one would delete an object still in use. Lending the object itself also
    // keeps its address equal to that in the loaded lists.
    const auto borrow = [get](di::Container& app) {
        return std::shared_ptr<const Interface>(&(app.Resolve<GameContent>().*get)(), [](const Interface*) {});
    };
    container.BindFactory<const Interface>(borrow).WithId(id);
}

void BindWorldList(di::Container& container, const GameContent::WorldListReference& worlds) {
    // The reference serves twice: as the list to load, and to fetch the built-in list that stands
    // in for it if that load fails.
    container.BindFactory<WorldAssetListLoader>([worlds](di::Container& scene) {
        return scene.Make<WorldAssetListLoader>(worlds, scene.Resolve<engine::AssetSystem>().BuiltIn(worlds));
    });
    container.Bind<WorldListLoader>().As<IWorldListLoader>();
}

} // namespace

void AssetSystemInstaller(di::Container& container) {
    const auto makeStore = [](di::Container& app) {
        const QString cacheFolder = app.Resolve<host::IApplication>().DataFolder() + "/bundles";
        return std::make_unique<engine::BundleStore>(engine::BundleStore::ShippedFolder(), cacheFolder,
                                                     app.Resolve<engine::Storage>());
    };
    container.BindFactory<engine::BundleStore>(makeStore).Eager();
    container.BindFactory<engine::AssetSystem>([](di::Container& app) {
        return app.Make<engine::AssetSystem>(QUrl(app.Resolve<host::Settings>().Find("assets.url").value_or("")));
    });
}

void ContentInstaller(di::Container& container) {
    container.Bind<GameContent>();
    container.Bind<AssetDownloader>().As<IAssetLoader>();
    BindLoaders<engine::Sprite, engine::BlueprintData, engine::AudioClip, WorldDescriptor, WorldDescriptorAssetList,
                BrushingSceneAssets, BrushingSceneMonsters, JawDescriptor, BeamDescriptor>(container);
    BindDescriptor<IWorldDescriptor>(container, Worlds::InjectionID::NoMask, &GameContent::NoMaskWorld);
    BindDescriptor<IJawDescriptor>(container, "Items.DefaultJaw", &GameContent::DefaultJaw);
    BindDescriptor<IBeamDescriptor>(container, "Items.DefaultBeam", &GameContent::DefaultBeam);
}

void DownloadableAssetsInstaller(di::Container& container) {
    container.BindFactory<DownloadableLists>([](di::Container& scene) {
        // The lists are worked out from the content when the scene first needs them, not while it
        // is being installed.
        return std::make_unique<DownloadableLists>(scene.Resolve<GameContent>().Downloads());
    });
    container.Bind<AssetDownloadController>().As<IAssetDownloadController>();
    // The guard does its work in its constructor and nothing here asks for it, so without `Eager`
    // it would not be set up.
    container.Bind<AssetWebrequestOverride>().Eager();
}

void WorldListInstaller(di::Container& container) {
    BindWorldList(container, GameContent::WorldsReference());
}

void MaskWorldListInstaller(di::Container& container) {
    BindWorldList(container, GameContent::MaskWorldsReference());
}

void GearListInstaller(di::Container& container) {
    container.BindFactory<JawAssetListLoader>(
        [](di::Container& scene) { return scene.Make<JawAssetListLoader>(scene.Resolve<GameContent>().Jaws()); });
    container.BindFactory<BeamAssetListLoader>(
        [](di::Container& scene) { return scene.Make<BeamAssetListLoader>(scene.Resolve<GameContent>().Beams()); });
    container.Bind<JawListLoader>().As<IJawListLoader>();
    container.Bind<BeamListLoader>().As<IBeamListLoader>();
}

} // namespace Zorbel
