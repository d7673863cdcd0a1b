/*
 * Fills the app-wide container with the game's services. `Game::Start` runs it once the host and
 * the audio output are bound, and before it starts the container and asks for the first scene. The
 * calls all add to the same container, from the feature toggles up to the scene table, which goes
 * in last. Bindings wanted in the separate scenes are not made here: they travel as a function
 * that the container holds as a value.
 */
#include "app/AppInstaller.h"

#include "backend/session/AccountConnectionServiceInstaller.h"
#include "core/analytics/AnalyticsService.h"
#include "core/assets/ContentInstallers.h"
#include "core/credentials/Credentials.h"
#include "core/diagnostics/DebugInstaller.h"
#include "core/legal/TermsOfUse.h"
#include "core/locale/LocalizationInstaller.h"
#include "core/notifications/GameNotifications.h"
#include "core/progress/ProgressInstallers.h"
#include "core/scenes/SceneNavigationInstaller.h"
#include "core/sound/SoundInstaller.h"
#include "core/variants/Flavours.h"
#include "foundation/camera/CameraInstallers.h"
#include "foundation/preferences/Toggles.h"
#include "rewards/score/LeftoverRewards.h"
#include "ui/characters/FavoriteColorPictures.h"
#include "ui/errors/StorageFullNotice.h"

namespace Zorbel {
namespace {

// Pairs each scene's id with the QML file that shows it. The paths are relative, like those that
// `Game` hands to the engine. `Startup` has to be among them, since `Game::Start` asks for it
// first.
SceneNavigationMap Scenes() {
    using enum ZorbelNavigationScenes;
    return {
        {Startup, "core/startup/StartupScene.qml"},
        {Onboarding, "onboarding/flow/OnboardingScene.qml"},
        {InteractiveTutorial, "onboarding/howto/InteractiveTutorialScene.qml"},
        {Tutorial, "onboarding/tutorial/flow/TutorialScene.qml"},
        {Home, "worldmap/home/HomeScene.qml"},
        {WorldMap, "worldmap/map/WorldMapScene.qml"},
        {DetailedWorldmap, "worldmap/island/DetailedWorldmapScene.qml"},
        {Brushing, "brushing/scene/BrushingScene.qml"},
        {TimedBrushing, "brushing/timed/TimedBrushingScene.qml"},
        {BrushingRandomizer, "brushing/randomizer/BrushingRandomizerScene.qml"},
        {Reward, "rewards/flow/RewardScene.qml"},
        {DailyReward, "rewards/daily/DailyRewardScene.qml"},
        {Missions, "rewards/missions/MissionsScene.qml"},
        {Shop, "rewards/shop/ShopScene.qml"},
        {ShopPhotobooth, "rewards/photobooth/ShopPhotoboothScene.qml"},
        {ParentalDashboard, "dashboard/shell/ParentalDashboardScene.qml"},
    };
}

// Gets the scene's id along with the container to fill. For `Home`, say, it adds the sounds; for
// `Startup` it adds nothing.
void InstallInEveryScene(ZorbelNavigationScenes scene, di::Container& container) {
    // Start-up makes do with the built-in sounds: loading the others would download them before it has asked.
    if (scene != ZorbelNavigationScenes::Startup)
        SoundInstaller(container);
}

} // namespace

void AppInstaller(di::Container& container) {
    Vantrel::FeatureToggleInstaller(container);
    // The built-in bundle holds texts, so it is mounted before the languages are read.
    AssetSystemInstaller(container);
    ContentInstaller(container);
    LocalizationInstaller(container);
    DebugInstaller(container);
    AnalyticsInstaller(container);
    FlavourInstaller(container);
    BuiltInSoundInstaller(container);
    Vantrel::CameraPermissionInstaller(container);
    CredentialInstaller(container);
    // Binds its own crash logger and its rules for the app's data only where the game has bound
    // none.
    Vantrel::AccountConnectionServiceInstaller(container);
    GameProgressInstaller(container);
    FavoriteColorLoadingInstaller(container);
    NotificationsInstaller(container);
    TermsOfUseInstaller(container);
    StorageFullNoticeInstaller(container);
    // A reward left from the last run is paid through the notice, which tells the family if it is not kept.
    Rewards::LeftoverRewardInstaller(container);
    // Wrapped in a type of its own, by which the container can find the function again.
    container.BindValue(EverySceneInstaller(InstallInEveryScene));
    SceneNavigationInstaller(container, Scenes());
}

} // namespace Zorbel
