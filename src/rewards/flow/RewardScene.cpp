/*
 * Sets up the screens that follow a brushing and the order in which they come. A paid reward goes
 * from the score through the diamonds and the gift, then by way of the brushing streak if that can
 * be shown, to the smile screen; an unpaid one goes from the score straight to the smile screen.
 * From there the flow ends at home or in the photobooth shop. The conditions object answers both
 * questions for the graph, and the installer binds it along with the screens and analytics.
 */
#include "core/analytics/NavigationAnalytics.h"
#include "core/brushing/BrushingReward.h"
#include "core/navigation/ScreenNavigation.h"
#include "foundation/preferences/Toggles.h"
#include "platform/host/Device.h"
#include "rewards/flow/RewardNavigation.h"

namespace Zorbel::Rewards {
namespace {

// Gathers what the graph's branches depend on. It keeps references only, so the toggle, the
// network and the reward must outlive it.
class RewardNavigationConditions {
public:
    RewardNavigationConditions(const Vantrel::BrushingStreakToggle& toggle, const host::INetwork& network,
                               const BrushingReward& reward)
        : toggle_(toggle), network_(network), reward_(reward) {}

    bool DisplayBrushingStreak() const {
        // Both must hold: the feature is switched on and the device has some connection. Any
        // reachability other than `NotReachable` will do.
        return toggle_.Enabled() && network_.InternetReachability() != host::Reachability::NotReachable;
    }
    /// A payment that the device could not keep is not counted into the purse, nor its gift opened.
    bool WasPaid() const { return reward_.paid; }

private:
    const Vantrel::BrushingStreakToggle& toggle_;
    const host::INetwork& network_;
    const BrushingReward& reward_;
};

// Where a screen has two edges for `Next`, the one with a condition stands first and the bare one
// is the fallback. With `paid` false, `Score` leads to `ShareYourSmile`, which bypasses `Reward`,
// `Gift` and `BrushingStreak` together, as the latter two are reached only through `Reward`.
struct RewardStateGraph : ScreenStateGraph<RewardScreens, RewardEvents> {
    explicit RewardStateGraph(const RewardNavigationConditions& conditions)
        : AbstractNavigationStateGraph(State::None, Event::Initialize, {State::HomeScene, State::ShopPhotobooth}) {
        using enum RewardScreens;
        using enum RewardEvents;
        // The lambdas hold a reference and ask again at each call, so a connection lost during the
        // earlier screens still counts when `Gift` is left. The conditions object must therefore
        // live as long as the graph.
        const Condition displayBrushingStreak = [&conditions] { return conditions.DisplayBrushingStreak(); };
        const Condition wasPaid = [&conditions] { return conditions.WasPaid(); };

        // clang-format off
        ValidNavigation = ScreenNavigationGraphBuilder<State, Event>()
            .FromScreen(None).When(Initialize).GoTo(Score).Then()
            .FromScreen(Score)
                .When(Next, wasPaid).GoTo(Reward)
                .When(Next).GoTo(ShareYourSmile).Then()
            .FromScreen(Reward).When(Next).GoTo(Gift).Then()
            .FromScreen(Gift)
                .When(Next, displayBrushingStreak).GoTo(BrushingStreak)
                .When(Next).GoTo(ShareYourSmile).Then()
            .FromScreen(BrushingStreak).When(Next).GoTo(ShareYourSmile).Then()
            .FromScreen(ShareYourSmile)
                .When(GoToHome).GoTo(HomeScene)
                .When(GoToShopPhotobooth).GoTo(ShopPhotobooth).Then()
            .Build();
        // clang-format on
    }
};

} // namespace

/// Turns a brushing into progress and shows what it earned. It is entered with a `RewardPayload`; its last screen
/// leaves through the app's machine, so it needs no exit handler.
class RewardSceneInstaller : public engine::Node {
    Q_OBJECT

    void Install(di::Container& container) override {
        using enum RewardScreens;
        // The graph takes the conditions in its constructor, so the container has to know how to
        // make them.
        container.Bind<RewardNavigationConditions>();
        // `HomeScene` and `ShopPhotobooth` are missing from the list because they end the graph
        // and have no screen in this flow.
        InstallScreenNavigation<RewardStateGraph>(container, *this,
                                                  {{Score, "rewards/score/ScoreScreen.qml"},
                                                   {Reward, "rewards/diamonds/RewardScreen.qml"},
                                                   {Gift, "rewards/gift/GiftScreen.qml"},
                                                   {BrushingStreak, "rewards/streak/BrushingStreakScreen.qml"},
                                                   {ShareYourSmile, "rewards/smile/ShareYourSmileScreen.qml"}});
        // Screen analytics and the events logged by hand are two bindings that read the same file.
        BindScreenAnalytics<RewardScreens, RewardEvents>(container, ":/rewards/flow/analytics.json");
        BindAnalytics<RewardAnalyticsEvent>(container, ":/rewards/flow/analytics.json");
    }
};
ZORBEL_QML_TYPE(RewardSceneInstaller);

} // namespace Zorbel::Rewards

#include "RewardScene.moc"
