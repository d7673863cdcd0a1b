/*
 * Shows the extra gift of a brushing, a mask or diamonds, and then moves on to the next screen.
 * The presenter installs the controller and a logging decorator around it, and reads the gift
 * through `IGiftScreen`. The box animator must end a state before a box can be picked. The pick
 * plays the opening, and after a delay `RequestNextScreen` logs the reward and leaves the gift
 * state. Both layers read the same `BrushingReward` and change nothing in it.
 */
#include "core/animation/AbstractIntroOutroPresenter.h"
#include "core/assets/AssetLoader.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/brushing/BrushingReward.h"
#include "foundation/preferences/Toggles.h"
#include "rewards/flow/RewardNavigation.h"

namespace Zorbel::Rewards {

/// What the brushing has given on top of its diamonds.
class IGiftScreen {
public:
    virtual ~IGiftScreen() = default;

    /// Null when the gift is diamonds.
    virtual const IMaskDescriptor* MaskGift() const = 0;
    virtual int DiamondsGift() const = 0;
    virtual void RequestNextScreen() = 0;

    // Derived from `MaskGift` alone, so the controller and the decorator cannot disagree about the
    // kind of gift.
    bool GiftIsMask() const { return MaskGift() != nullptr; }
};

namespace {

class GiftScreenController final : public IGiftScreen {
public:
    GiftScreenController(RewardStateMachine& screens, const BrushingReward& reward)
        : screens_(screens), reward_(reward) {}

    const IMaskDescriptor* MaskGift() const override { return reward_.maskGift; }
    int DiamondsGift() const override { return reward_.diamondsGift; }
    void RequestNextScreen() override { MoveOnFrom(RewardScreens::Gift, screens_); }

private:
    // Both are borrowed and must outlive the controller.
    RewardStateMachine& screens_;
    const BrushingReward& reward_;
};

class GiftScreenAnalytics final : public IGiftScreen {
public:
    // `level` is unwrapped into a plain number here, ready for the event name.
    GiftScreenAnalytics(IGiftScreen& screen, RewardEventLogger& logger, const Vantrel::BrushingStreakToggle& toggle,
                        const BrushingReward& reward, const IWorldDescriptor& world, LevelIndex level)
        : screen_(screen), logger_(logger), toggle_(toggle), reward_(reward), world_(world), level_(*level) {}

    const IMaskDescriptor* MaskGift() const override { return screen_.MaskGift(); }
    int DiamondsGift() const override { return screen_.DiamondsGift(); }

    // Logging comes first and is optional: when the logger has no record for the event, the screen
    // still moves on.
    void RequestNextScreen() override {
        using enum RewardAnalyticsEvent;
        auto record = logger_.GetEvent(toggle_.Enabled() ? ScreenEngagement_GoToBrushingStreak
                                                         : ScreenEngagement_GoToShareYourSmile);
        if (record) {
            // A world id of `Ice` and level 3 append `_Ice_3` to the event name.
            record->eventName += QString("_%1_%2").arg(world_.Id()).arg(level_);
            // Replaces any parameters the record came with. A gift of diamonds sends the text
            // `null` as the mask, so the parameter is present either way.
            record->parameters = {{"Diamonds_Collected", reward_.collectedDiamonds},
                                  {"Stars_Earned", reward_.earnedStars},
                                  {"Diamond_Gift", reward_.diamondsGift},
                                  {"Mask_Gift", GiftIsMask() ? MaskGift()->Identifier() : QString("null")}};
            logger_.LogEvent(record);
        }
        screen_.RequestNextScreen();
    }

private:
    IGiftScreen& screen_;
    RewardEventLogger& logger_;
    const Vantrel::BrushingStreakToggle& toggle_;
    const BrushingReward& reward_;
    const IWorldDescriptor& world_;
    int level_;
};

} // namespace

/// Lets the child open one of several boxes. The gift is the same in all of them.
class GiftScreenPresenter : public AbstractIntroOutroPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(engine::Animator*, giftBoxAnimator)
    /// Seconds.
    ZORBEL_PROPERTY(float, giftOpeningAnimationTime)
    ZORBEL_PROPERTY(bool, giftIsMask)
    ZORBEL_PROPERTY(int, diamondsGift)
    /// Empty until the mask has been loaded.
    ZORBEL_PROPERTY(QVariantMap, maskLook)
    ZORBEL_PROPERTY(bool, canPick)
    ZORBEL_PROPERTY(int, pickedGift, -1)

Q_SIGNALS:
    void giftClicked(int index);

private:
    void Install(di::Container& container) override {
        container.Bind<GiftScreenController>().As<IGiftScreen>();
        container.Decorate<IGiftScreen, GiftScreenAnalytics>();
    }

    // The gift is set and the handlers are connected before the intro plays, so that the boxes are
    // ready when the screen appears.
    void Start() override {
        giftIsMask.Set(screen_->GiftIsMask());
        diamondsGift.Set(screen_->DiamondsGift());
        if (giftIsMask())
            LoadMask(*screen_->MaskGift());

        // `Take(1)` is essential: without it, the end of a later state, such as the one `Popout`
        // starts, would allow a second pick.
        giftBoxAnimator()->StateEnded().Take(1).Subscribe(Life(), [this](const QString&) { canPick.Set(true); });
        On(&GiftScreenPresenter::giftClicked, [this](int index) { PickGift(index); });
        PlayIntroAnimation();
    }

    // If the blueprint cannot be loaded, `maskLook` stays empty and the screen carries on without
    // it.
    void LoadMask(const IMaskDescriptor& mask) {
        loader_->LoadAsset(mask.MaskBlueprint()).Subscribe(Life(), [this](const engine::BlueprintData* blueprint) {
            if (blueprint)
                maskLook.Set(blueprint->fields);
        });
    }

    // The first pick wins, because `canPick` is cleared before anything else happens. A click on
    // box 2 and then on box 0 leaves `pickedGift` at 2 and requests the next screen once.
    void PickGift(int index) {
        if (!canPick())
            return;
        canPick.Set(false);
        pickedGift.Set(index);
        giftBoxAnimator()->setTrigger("Popout");
        // The delay counts from the trigger, not from the end of the animation, so a blueprint
        // that sets it too short cuts the opening off.
        After(giftOpeningAnimationTime(), [this] { screen_->RequestNextScreen(); });
    }

    engine::Injected<IGiftScreen> screen_{this};
    engine::Injected<IAssetLoaderT<engine::BlueprintData>> loader_{this};
};
ZORBEL_QML_TYPE(GiftScreenPresenter);

} // namespace Zorbel::Rewards

#include "GiftScreen.moc"
