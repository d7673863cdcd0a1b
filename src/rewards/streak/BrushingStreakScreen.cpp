/*
 * Feeds the streak screen with two numbers requested from the brushing facade and one counted
 * locally, and moves the reward flow on when the user taps next. The controller starts both
 * requests and counts today's brushings as it is built. The decorator hands its readings through
 * and logs the step to the next screen. The presenter turns the results into QML properties: the
 * streaks are followed as they change, the day's count is set once.
 */
#include "platform/engine/nodes/Node.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "rewards/flow/RewardNavigation.h"

namespace Zorbel::Rewards {

/// The days brushed in a row, as the backend counts them, and today's brushings on this device.
class IBrushingStreakScreenController {
public:
    virtual ~IBrushingStreakScreenController() = default;

    /// Negative if the request failed.
    virtual const rx::ReadOnlyReactiveProperty<int>& CurrentStreak() const = 0;
    // The controller below gives 0 when this request fails, so a failure looks the same as having
    // no streak.
    virtual const rx::ReadOnlyReactiveProperty<int>& LongestStreak() const = 0;
    virtual int CurrentDayBrushings() const = 0;
    virtual void RequestNextScreen() = 0;
};

namespace {

// The projection turns each timestamp into a local calendar date, and those equal to `day` are
// counted. On a device at UTC+2, a brushing at 23:30 UTC thus belongs to the next day. Later days
// do not count, even if the facade returns them.
int CountBrushingsOn(QDate day, const Vantrel::IBrushingFacade& brushings, const Vantrel::IProfile& profile) {
    return static_cast<int>(
        std::ranges::count(brushings.BrushingsForProfile(profile, day.startOfDay()), day,
                           [](const Vantrel::ProcessedBrushing& each) { return each.timestamp.toLocalTime().date(); }));
}

// Replaces an error by one last value, so that subscribers get a number to show instead of a
// failure.
rx::Observable<int> OnFailure(const rx::Observable<int>& request, int fallback) {
    return request.Catch([fallback](const rx::Error&) { return rx::Return(fallback); });
}

class BrushingStreakScreenController final : public IBrushingStreakScreenController {
public:
    // The two requests fail differently: the current streak becomes `kUnknownStreak`, which the
    // presenter can tell from a real count, the longest becomes 0. Today's count is a plain number
    // taken here, so a brushing that arrives later does not change it.
    BrushingStreakScreenController(RewardStateMachine& screens, Vantrel::IBrushingFacade& brushings,
                                   const Vantrel::IProfile& profile, const engine::Clock& clock)
        : screens_(screens),
          currentStreak_(OnFailure(brushings.CurrentStreakForProfile(profile), brushings.kUnknownStreak), 0),
          longestStreak_(OnFailure(brushings.LongestStreakForProfile(profile), 0), 0),
          currentDayBrushings_(CountBrushingsOn(clock.Now().date(), brushings, profile)) {}

    const rx::ReadOnlyReactiveProperty<int>& CurrentStreak() const override { return currentStreak_; }
    const rx::ReadOnlyReactiveProperty<int>& LongestStreak() const override { return longestStreak_; }
    int CurrentDayBrushings() const override { return currentDayBrushings_; }
    void RequestNextScreen() override { MoveOnFrom(RewardScreens::BrushingStreak, screens_); }

private:
    RewardStateMachine& screens_;
    rx::DerivedProperty<int> currentStreak_;
    rx::DerivedProperty<int> longestStreak_;
    int currentDayBrushings_;
};

// The readers return the controller's own properties, not copies, so whoever subscribes through
// the decorator follows the controller directly.
class BrushingStreakScreenAnalyticsDecorator final : public IBrushingStreakScreenController {
public:
    BrushingStreakScreenAnalyticsDecorator(IBrushingStreakScreenController& controller, RewardEventLogger& logger)
        : controller_(controller), logger_(logger) {}

    const rx::ReadOnlyReactiveProperty<int>& CurrentStreak() const override { return controller_.CurrentStreak(); }
    const rx::ReadOnlyReactiveProperty<int>& LongestStreak() const override { return controller_.LongestStreak(); }
    int CurrentDayBrushings() const override { return controller_.CurrentDayBrushings(); }

    void RequestNextScreen() override {
        logger_.LogEvent(RewardAnalyticsEvent::ScreenEngagement_GoToShareYourSmile);
        controller_.RequestNextScreen();
    }

private:
    IBrushingStreakScreenController& controller_;
    RewardEventLogger& logger_;
};

} // namespace

/// The flame of the streak, and the marks of morning and evening.
class BrushingStreakScreenPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, currentStreakText)
    ZORBEL_PROPERTY(int, longestStreak)
    ZORBEL_PROPERTY(int, brushingCount)

Q_SIGNALS:
    void nextClicked();

private:
    void Install(di::Container& container) override {
        container.Bind<BrushingStreakScreenController>().As<IBrushingStreakScreenController>();
        container.Decorate<IBrushingStreakScreenController, BrushingStreakScreenAnalyticsDecorator>();
    }

    void Created() override {
        // A streak of 7 reads "7" and one of 0 reads "0"; a negative number stands for a failed
        // request and reads "-".
        controller_->CurrentStreak().Subscribe(
            Life(), [this](int days) { currentStreakText.Set(days < 0 ? "-" : QString::number(days)); });
        Follow(longestStreak, controller_->LongestStreak());
        brushingCount.Set(controller_->CurrentDayBrushings());
        On(&BrushingStreakScreenPresenter::nextClicked, [this] { controller_->RequestNextScreen(); });
    }

    engine::Injected<IBrushingStreakScreenController> controller_{this};
};
ZORBEL_QML_TYPE(BrushingStreakScreenPresenter);

} // namespace Zorbel::Rewards

#include "BrushingStreakScreen.moc"
