/*
 * Shows a reward that is already paid, and closes the scene. The presenter binds the controller,
 * wraps it in the analytics decorator, and copies its values once into the properties that QML
 * reads. A click on OK runs from the signal through the decorator, which logs it, to the
 * controller, which sends the app to the world map. Nothing here changes the progress.
 */
#include "core/scenes/ZorbelNavigation.h"
#include "platform/engine/nodes/Node.h"
#include "playerdata/profiles/IProfile.h"
#include "rewards/daily/DailyRewardNavigation.h"
#include "rewards/daily/DailyRewardValues.h"
#include "rewards/daily/DailyStreak.h"

namespace Zorbel::Rewards {

/// Today's reward, paid already with the day that it rewards (`DailyRewardComputer::CountTheDay`).
class IDailyRewardController {
public:
    virtual ~IDailyRewardController() = default;

    virtual DailyStreak DailyStreakInfo() const = 0;
    virtual int Reward() const = 0;
    virtual void OnOkClicked() = 0;
};

namespace {

class DailyRewardController final : public IDailyRewardController {
public:
    DailyRewardController(ZorbelNavigationStateMachine& scenes, const DailyStreak& streak)
        : scenes_(scenes), streak_(streak) {}

    DailyStreak DailyStreakInfo() const override { return streak_; }
    // Reads the same table as the payment in `CountTheDay`, so both agree: a streak of 3 gives 40.
    // A streak of 0 would still give 20, because `ForDay` clamps the day to 1, hence the need for
    // a streak of at least 1.
    int Reward() const override { return DailyRewardValues::ForDay(streak_.streak); }
    // Goes to the machine of the app's scenes, not to the one of this flow's screens, so the whole
    // scene is left at once.
    void OnOkClicked() override { scenes_.HandleEvent(ZorbelNavigationEvents::GoToWorldMap); }

private:
    ZorbelNavigationStateMachine& scenes_;
    DailyStreak streak_;
};

class DailyRewardAnalyticsDecorator final : public IDailyRewardController {
public:
    DailyRewardAnalyticsDecorator(IDailyRewardController& controller, DailyRewardEventLogger& logger,
                                  const Vantrel::IProfile& profile)
        : controller_(controller), logger_(logger) {
        // Receiving the reward is logged on construction, so each decorator built logs it once.
        // The references are initialised before this body runs, which the two forwarding calls
        // need. The profile is used only here and therefore not kept.
        const auto [streak, highScore] = DailyStreakInfo();
        logger_.LogEvent(
            DailyRewardAnalyticsEvent::ScreenEngagement_ReceiveReward,
            {{"Profile", profile.ID()}, {"Streak", streak}, {"HighScore", highScore}, {"Diamonds", Reward()}});
    }

    DailyStreak DailyStreakInfo() const override { return controller_.DailyStreakInfo(); }
    int Reward() const override { return controller_.Reward(); }

    void OnOkClicked() override {
        // Logged before forwarding, because the forwarded call asks to leave the scene.
        logger_.LogEvent(DailyRewardAnalyticsEvent::ScreenEngagement_CloseRewardScreen);
        controller_.OnOkClicked();
    }

private:
    IDailyRewardController& controller_;
    DailyRewardEventLogger& logger_;
};

} // namespace

/// Shows the reward, and the strip of days around today.
class DailyRewardPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, username)
    ZORBEL_PROPERTY(int, reward)
    ZORBEL_PROPERTY(int, streak)
    ZORBEL_PROPERTY(int, highScore)
    /// Each has the members of a `StreakDay`.
    ZORBEL_PROPERTY(QVariantList, icons)

Q_SIGNALS:
    void okClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<DailyRewardController>().As<IDailyRewardController>();
        container.Decorate<IDailyRewardController, DailyRewardAnalyticsDecorator>();
    }

    void Created() override {
        On(&DailyRewardPresenter::okClicked, [this] { controller_->OnOkClicked(); });
        username.Set(profile_->Name().Value());
        reward.Set(controller_->Reward());
        streak.Set(controller_->DailyStreakInfo().streak);
        highScore.Set(controller_->DailyStreakInfo().highScore);

        // Built from the `streak` property, so that must be set first. For a streak of 3 the first
        // entry is day 1, value 20, state `Passed`; the state is handed to QML by name, not by
        // number.
        QVariantList strip;
        for (const auto& [day, value, state] : StreakStrip(streak()))
            strip.append(QVariantMap{{"day", day}, {"value", value}, {"state", data::EnumName(state)}});
        icons.Set(strip);
    }

    engine::Injected<IDailyRewardController> controller_{this};
    engine::Injected<Vantrel::IProfile> profile_{this};
};
ZORBEL_QML_TYPE(DailyRewardPresenter);

} // namespace Zorbel::Rewards

#include "DailyRewardScreen.moc"
