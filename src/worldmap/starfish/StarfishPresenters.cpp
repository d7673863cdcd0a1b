/*
 * Connects the island's starfishes, their counter and the reward announcement to one
 * `IStarfishController`. A tap on a starfish asks the controller to unlock it inside a storage
 * check, and the three presenters learn the outcome from `Found`, not from each other. The signals
 * marked for the blueprint report the moment of a find or of the reward, while the properties hold
 * the lasting state.
 */
#include "core/popups/PopupFactory.h"
#include "core/worlds/StarfishComputer.h"
#include "ui/errors/StorageFullNotice.h"
#include "worldmap/island/DetailedWorldmap.h"
#include "worldmap/starfish/StarfishController.h"

namespace Zorbel::WorldMap {

/// One hidden starfish.
class StarfishPresenter : public engine::Node {
    Q_OBJECT
    /// From 0 to 4.
    ZORBEL_PROPERTY(int, number)
    ZORBEL_PROPERTY(bool, found)

Q_SIGNALS:
    void clicked();
    /// To the blueprint: this tap was the one that found it.
    void unlocked();

private:
    void Start() override {
        // Number 0 gives the flag 1 and number 4 gives 16. It is worked out once here, so a number
        // set later has no effect.
        const auto flag = static_cast<Starfish>(1 << number());
        Follow(found, controller_->Found().Select([flag](Starfish all) { return Contains(all, flag); }));
        On(&StarfishPresenter::clicked, [this, flag] {
            // `Keeps` tells whether the change was stored, so the controller's own answer has to
            // leave the lambda through this variable. Both must be true: a find that was not kept,
            // or a starfish found before, sends no signal.
            bool unlocking = false;
            if (storage_->Keeps(this, FamilyChange::FindStarfish,
                                [&] { unlocking = controller_->UnlockStarfish(flag); }) &&
                unlocking)
                Q_EMIT unlocked();
        });
    }

    engine::Injected<IStarfishController> controller_{this};
    engine::Injected<StorageFullNotice> storage_{this};
};
ZORBEL_QML_TYPE(StarfishPresenter);

/// Counts the starfishes found, and explains them when asked.
class StarfishHUDPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(int, count)
    ZORBEL_PROPERTY(int, maxStarfishes, 5)

Q_SIGNALS:
    void helpClicked();

private:
    void Created() override {
        Follow(count, controller_->Found().Select([](Starfish found) { return Count(found); }));
        On(&StarfishHUDPresenter::helpClicked, [this] {
            popups_->Create("worldmap/starfish/StarfishHelpPopup.qml", this,
                            logger_->GetEvent(DetailedWorldmapAnalyticsEvent::ScreenEngagement_ViewStarfishPopup));
        });
    }

    engine::Injected<IStarfishController> controller_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<DetailedWorldmapEventLogger> logger_{this};
};
ZORBEL_QML_TYPE(StarfishHUDPresenter);

/// Announces the diamonds when the last starfish of the island is found.
class StarfishRewardPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, rewardText, QString("+ %1").arg(StarfishComputer::kDiamondReward))

Q_SIGNALS:
    /// To the blueprint.
    void rewarded();

private:
    void Created() override {
        // Skips the value that is there on subscribing, so that opening an island whose starfishes
        // were all found earlier does not announce the reward again.
        controller_->Found().Skip(1).Where(&StarfishComputer::IsEveryStarfishUnlocked).Subscribe(Life(), [this] {
            Q_EMIT rewarded();
        });
    }

    engine::Injected<IStarfishController> controller_{this};
};
ZORBEL_QML_TYPE(StarfishRewardPresenter);

} // namespace Zorbel::WorldMap

#include "StarfishPresenters.moc"
