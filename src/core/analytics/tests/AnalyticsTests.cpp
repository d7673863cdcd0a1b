#include "core/analytics/AnalyticsBindings.h"
#include "foundation/logging/Logger.h"
#include "platform/engine/time/Clock.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

DATA_ENUM(SampleEvent, Short, Full, Unmapped);

struct AnalyticsTest : testing::Test {
    AnalyticsTest() {
        container.BindInstance<Vantrel::ILogger>(logger);
        AnalyticsInstaller(container);
        BindAnalytics<SampleEvent>(container, ":/core/analytics/tests/sample.json");
        container.Start();
        logger.NewLog().Subscribe(lifetime, [this](const Vantrel::Log& record) { lines << record.message; });
    }

    engine::Clock clock;
    Vantrel::Logger logger{clock};
    di::Container container;
    QStringList lines;
    rx::Lifetime lifetime;
};

TEST_F(AnalyticsTest, AFeaturesEventsBecomeTheirRecords) {
    auto& analytics = container.Resolve<IAnalyticsEventLogger<SampleEvent>>();
    analytics.LogEvent(SampleEvent::Short);
    analytics.LogEvent(SampleEvent::Unmapped, {{"Ignored", 1}});
    analytics.LogEvent(SampleEvent::Full, {{"World", "Ice"}});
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
    service.LogScreen("{0}");
    service.LogEvent("Category", "Action");
    service.LogEvent("Category", "Action", "{label}", 7);
    EXPECT_EQ(lines, (QStringList{"Logging screen {0}", "Logging event Action_Category",
                                  "Logging event [{label}] Action_Category (7)"}));
}

} // namespace
} // namespace Zorbel
