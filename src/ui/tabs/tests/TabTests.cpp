/*
 * Plays a bar of tabs against a `Recorder` that stands in for both the state machine and the
 * analytics logger. It notes requests without acting on them, so the test alone decides when the
 * state changes.
 */
#include "support/TestPlayer.h"
#include "ui/tabs/TabNavigation.h"

namespace Zorbel {
namespace {

// `TabNavigation` finds these by name and throws on an unknown one, so the scene must spell them
// the same way.
DATA_ENUM(Page, Stars, Gems);
DATA_ENUM(Turn, GoToStars, GoToGems);
DATA_ENUM(Logged, GemsOpened);

/// Notes what it is sent and what is logged, and moves only when the test says so.
struct Recorder : IStateMachine<Page, Turn>, IAnalyticsEventLogger<Logged> {
    bool HandleEvent(Turn turn, di::Installer, bool) override {
        heard << data::EnumName(turn);
        return false;
    }
    const rx::ReadOnlyReactiveProperty<Page>& CurrentState() const override { return page; }
    std::optional<AnalyticsEvent> GetEvent(Logged) const override { return AnalyticsEvent{}; }
    void LogEvent(const std::optional<AnalyticsEvent>&) override { heard << "logged"; }
    void LogScreen(const QString&) override {}

    rx::ReactiveProperty<Page> page{Page::Stars};
    QStringList heard;
};

TEST(Tabs, ATabAsksTheMachineAndIsSelectedOnlyOnceThatHasMoved) {
    // Declared before `player`, and so destroyed after it, because the container is given this
    // very object.
    Recorder recorder;
    Testing::TestPlayer player;
    player.Show("ui/tabs/tests/TabBar.qml", [&](di::Container& container) {
        container.BindInstance(recorder).As<IStateMachine<Page, Turn>, IAnalyticsEventLogger<Logged>>();
        BindTabs<Page, Turn, Logged>(container);
    });
    const QQuickItem& gems = player.WaitToSee("GemsTab");

    // This tab is selected from the start, so its click must leave nothing in `heard`.
    player.TapAt(Testing::Sight::CentreOf(player.WaitToSee("StarsTab")));
    player.Tap("GemsTab");
    EXPECT_FALSE(gems.property("selected").toBool());
    recorder.page.Set(Page::Gems);
    EXPECT_TRUE(gems.property("selected").toBool());
    player.Tap("StarsTab");
    // The last request has no "logged" after it: a tab without an `analyticsEvent` logs nothing.
    EXPECT_EQ(recorder.heard.join(' '), "GoToGems logged GoToStars");
}

} // namespace
} // namespace Zorbel
