/*
 * Checks analytics from the typed event or screen down to the text in the log. The fixture
 * installs the real services over a real logger and collects each message, so the tests compare
 * whole lines. Records and screen names come from a sample table, and a small graph supplies the
 * navigation.
 */
#include "core/analytics/NavigationAnalytics.h"
#include "core/navigation/GraphBuilders.h"
#include "foundation/logging/Logger.h"
#include "platform/engine/time/Clock.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

DATA_ENUM(SampleEvent, Short, Full, Unmapped);
DATA_ENUM(SampleScreen, None, Named, Blank, Exit);

struct SampleGraph : ScreenStateGraph<SampleScreen, SampleEvent> {
    SampleGraph() : AbstractNavigationStateGraph(State::None, Event::Short, {State::Exit}) {
        using enum SampleScreen;
        ScreenNavigationGraphBuilder<State, Event> builder;
        // Chains the screens None, Named, Blank and Exit, each step taken on the same event, so
        // repeating Short walks the whole path.
        for (const auto& [from, to] : {std::pair(None, Named), {Named, Blank}, {Blank, Exit}})
            builder.FromScreen(from).When(Event::Short).GoTo(to).Then();
        ValidNavigation = builder.Build();
    }
};

struct AnalyticsTest : testing::Test {
    AnalyticsTest() {
        container.BindInstance<Vantrel::ILogger>(logger);
        AnalyticsInstaller(container);
        BindAnalytics<SampleEvent>(container, ":/core/analytics/tests/sample.json");
        container.Start();
        // Subscribed after Start, so the message written when the service is created stays out of
        // the expected lines.
        logger.NewLog().Subscribe(lifetime, [this](const Vantrel::Log& record) { lines << record.message; });
    }

    // Order matters on destruction, which runs upwards: the subscription ends first, while the
    // lines it fills still exist, and the logger outlives the container, whose analytics sink
    // writes once more as it goes.
    engine::Clock clock;
    Vantrel::Logger logger{clock};
    di::Container container;
    QStringList lines;
    rx::Lifetime lifetime;
};

TEST_F(AnalyticsTest, AFeaturesEventsBecomeTheirRecords) {
    auto& analytics = container.Resolve<IAnalyticsEventLogger<SampleEvent>>();
    analytics.LogEvent(SampleEvent::Short);
    // Has no record, so the parameter is dropped with it and no line appears.
    analytics.LogEvent(SampleEvent::Unmapped, {{"Ignored", 1}});
    analytics.LogEvent(SampleEvent::Full, {{"World", "Ice"}});
    // Shows that the parameters passed in the call before replaced only those of a copy: the
    // record's own Stars and Ratio are back.
    analytics.LogEvent(SampleEvent::Full);
    EXPECT_EQ(lines,
              (QStringList{
                  "Analytics event : BC_Go_Home",
                  "Analytics event : Info_Level\n - label: won\n - World : Ice(String)",
                  "Analytics event : Info_Level\n - label: won\n - Stars : 3(Integral)\n - Ratio : 0.5(Floating)",
              }));
}

TEST_F(AnalyticsTest, PlainEventsAndScreensAreLoggedVerbatim) {
    auto& service = container.Resolve<IAnalyticsService>();
    // The braces would reveal any treatment of the text as a format pattern.
    service.LogScreen("{0}");
    service.LogEvent("Category", "Action");
    service.LogEvent("Category", "Action", "{label}", 7);
    EXPECT_EQ(lines, (QStringList{"Logging screen {0}", "Logging event Action_Category",
                                  "Logging event [{label}] Action_Category (7)"}));
}

TEST_F(AnalyticsTest, ScreensAreLoggedFromTheFirstButNotBlankOnesOrExits) {
    // A child container: the analytics service is not bound here and comes from the parent, so its
    // lines reach the fixture.
    di::Container scene(&container);
    scene.BindInstance(clock);
    scene.Bind<ScreenNavigationStateMachine<SampleScreen, SampleEvent>>();
    scene.Bind<SampleGraph>().As<ScreenStateGraph<SampleScreen, SampleEvent>>();
    BindScreenAnalytics<SampleScreen, SampleEvent>(scene, ":/core/analytics/tests/sample.json");
    scene.Start();
    auto& machine = scene.Resolve<ScreenNavigationStateMachine<SampleScreen, SampleEvent>>();
    // Two moves are forced, yet one line is expected, since landing on a screen with a blank or
    // missing name logs nothing.
    machine.ForceEvent(SampleEvent::Short);
    machine.ForceEvent(SampleEvent::Short);
    EXPECT_EQ(lines, QStringList{"Logging screen First"});
}

} // namespace
} // namespace Zorbel
