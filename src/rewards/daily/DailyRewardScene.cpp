/*
 * Wires the daily reward flow into a container. The state graph says which screen follows on which
 * event, and the installer ties the screens to their QML files and binds the analytics of the same
 * states and events. The flag that picks the first screen has to be bound beforehand, as
 * `DailyRewardPayload` does.
 */
#include "core/analytics/NavigationAnalytics.h"
#include "core/navigation/ScreenNavigation.h"
#include "rewards/daily/DailyRewardNavigation.h"

namespace Zorbel::Rewards {
namespace {

struct DailyRewardStateGraph : ScreenStateGraph<DailyRewardScreens, DailyRewardEvents> {
    explicit DailyRewardStateGraph(di::Named<bool, Navigation::InjectionID::FirstDailyReward> firstDailyReward)
        : AbstractNavigationStateGraph(State::None, Event::Initialize, {State::Exit}) {
        // The bool is copied out of the injected wrapper, so the condition does not refer to a
        // constructor parameter that is gone by the time the graph is used.
        const Condition isFirstDailyReward = [first = *firstDailyReward] { return first; };

        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<State, Event>()
            .FromScreen(State::None)
                .When(Event::Initialize, isFirstDailyReward).GoTo(State::Instructions)
                .When(Event::Initialize).GoTo(State::DailyReward).Then()
            .FromScreen(State::Instructions).When(Event::Next).GoTo(State::DailyReward).Then()
            .FromScreen(State::DailyReward).When(Event::Next).GoTo(State::Exit).Then()
            .Build();
        // clang-format on
    }
};

} // namespace

/// Shows what coming back another day has paid. It is entered with a `DailyRewardPayload`; its last screen leaves
/// through the app's machine, so it needs no exit handler.
class DailyRewardSceneInstaller : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        // `None` and `Exit` get no QML file: they are only the start and the end of the graph.
        InstallScreenNavigation<DailyRewardStateGraph>(
            container, *this,
            {{DailyRewardScreens::Instructions, "rewards/daily/InstructionsScreen.qml"},
             {DailyRewardScreens::DailyReward, "rewards/daily/DailyRewardScreen.qml"}});
        BindScreenAnalytics<DailyRewardScreens, DailyRewardEvents>(container, ":/rewards/daily/analytics.json");
        BindAnalytics<DailyRewardAnalyticsEvent>(container, ":/rewards/daily/analytics.json");
    }
};
ZORBEL_QML_TYPE(DailyRewardSceneInstaller);

} // namespace Zorbel::Rewards

#include "DailyRewardScene.moc"
