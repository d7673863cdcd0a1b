/*
 * Shows the wardrobe for the world's next level and equips each selection as it is made, so Play
 * has nothing left to save. The screen installs the item views in its own container, then connects
 * selection to equipping, and its two buttons to the island and the level.
 */
#include "platform/engine/nodes/Node.h"
#include "rewards/gear/ItemViewController.h"
#include "rewards/gear/ItemViewInstaller.h"
#include "ui/errors/StorageFullNotice.h"
#include "worldmap/island/DetailedIslandController.h"
#include "worldmap/island/LevelPathController.h"

namespace Zorbel::WorldMap {

/// The child tries on what they own, and starts the world's next level with it. Whatever is selected is equipped.
class SelectYourGearScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, worldId)
    /// From 0.
    ZORBEL_PROPERTY(int, level)

Q_SIGNALS:
    void backClicked();
    void playClicked();

private:
    void Install(di::Container& container) override {
        Rewards::ItemViewInstaller(container, Rewards::ItemViewUse::Wardrobe);
    }

    void Created() override {
        worldId.Set(world_->Id());
        level.Set(path_->ComputeNextLevel());
        // Equipping runs inside `Keeps`, so that a full storage is dealt with by the notice and
        // not here.
        items_->SelectedItems().Subscribe(
            Life(), [this] { storage_->Keeps(this, FamilyChange::Equip, [this] { items_->EquipCurrentItem(); }); });
        On(&SelectYourGearScreenPresenter::backClicked, [this] { controller_->GoBackToDetailedIsland(); });
        On(&SelectYourGearScreenPresenter::playClicked, [this] {
            // The level was fixed when the screen was created, but whether it is the current one
            // is worked out at the click.
            controller_->LoadLevel(*world_, level(), path_->ComputeLevelState(level()) == LevelState::Current);
        });
    }

    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<IDetailedIslandController> controller_{this};
    engine::Injected<LevelPathController> path_{this};
    engine::Injected<Rewards::IItemViewController> items_{this};
    engine::Injected<StorageFullNotice> storage_{this};
};
ZORBEL_QML_TYPE(SelectYourGearScreenPresenter);

} // namespace Zorbel::WorldMap

#include "SelectYourGearScreen.moc"
