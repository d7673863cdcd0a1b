#include "core/assets/AssetLoader.h"
#include "core/scenes/ZorbelNavigation.h"
#include "foundation/preferences/Toggles.h"
#include "ui/scrolling/ScrollView.h"
#include "worldmap/island/DetailedIslandController.h"
#include "worldmap/island/LevelPathController.h"
#include "worldmap/starfish/StarfishController.h"

namespace Zorbel::WorldMap {

/// One level on the island's path.
class LevelButtonPresenter : public engine::Node {
    Q_OBJECT
    /// From 0.
    ZORBEL_PROPERTY(int, level)
    /// To read: the name of a `LevelState`, and the stars earned.
    ZORBEL_PROPERTY(QString, levelState, "Locked")
    ZORBEL_PROPERTY(int, stars)

Q_SIGNALS:
    void clicked();

private:
    void Start() override {
        const LevelState state = path_->ComputeLevelState(level());
        levelState.Set(data::EnumName(state));
        stars.Set(path_->ComputeLevelStars(level()));
        if (state != LevelState::Locked) {
            On(&LevelButtonPresenter::clicked,
               [this, state] { controller_->LoadLevel(*world_, level(), state == LevelState::Current); });
        }
        if (level() == path_->ComputeNextLevel())
            scrollView_->ScrollToItem(this);
    }

    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<LevelPathController> path_{this};
    engine::Injected<IDetailedIslandController> controller_{this};
    engine::Injected<ScrollView> scrollView_{this};
};
ZORBEL_QML_TYPE(LevelButtonPresenter);

/// A world close up: its path of levels, its name and stars, and the way to the child's mask or gear.
class DetailedIslandScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Zorbel::ScrollView*, scrollView)
    ZORBEL_PROPERTY(QQuickItem*, island)
    /// To read: the island's data once it has come, or that it could not be had.
    ZORBEL_PROPERTY(QVariantMap, look)
    ZORBEL_PROPERTY(bool, missing)
    ZORBEL_PROPERTY(QString, worldId)
    ZORBEL_PROPERTY(int, earnedStars)
    ZORBEL_PROPERTY(int, totalStars)
    /// The gear button takes the place of the mask button.
    ZORBEL_PROPERTY(bool, selectsGear, true)

Q_SIGNALS:
    void backClicked();
    void selectYourGearClicked();

private:
    void Install(di::Container& container) override {
        container.BindInstance(*scrollView());
        StarfishInstaller(container);
    }

    void Created() override {
        const WorldStars stars = path_->ComputeWorldStars();
        worldId.Set(world_->Id());
        earnedStars.Set(stars.earned);
        totalStars.Set(stars.maximum);
        selectsGear.Set(selectYourGearToggle_->Enabled());
        On(&DetailedIslandScreenPresenter::backClicked, [this] { controller_->GoBackToWorldMap(); });
        On(&DetailedIslandScreenPresenter::selectYourGearClicked, [this] { controller_->GoToSelectYourGear(); });

        islands_->LoadAsset(world_->DetailedWorldAsset()).Subscribe(Life(), [this](const engine::BlueprintData* data) {
            loadingListener_->NotifyReady();
            missing.Set(!data);
            if (data) {
                scrollView()->AddElement(island());
                look.Set(data->fields);
            }
        });
    }

    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<IDetailedIslandController> controller_{this};
    engine::Injected<LevelPathController> path_{this};
    engine::Injected<IAssetLoaderT<engine::BlueprintData>> islands_{this};
    engine::Injected<ILoadingListener> loadingListener_{this};
    engine::Injected<Vantrel::SelectYourGearToggle> selectYourGearToggle_{this};
};
ZORBEL_QML_TYPE(DetailedIslandScreenPresenter);

} // namespace Zorbel::WorldMap

#include "DetailedIslandScreen.moc"
