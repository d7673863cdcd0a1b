/*
 * Checks the line model by itself, then the whole console on a test stage, with log records going
 * in through the logger and switches read back from the preferences.
 */
#include "foundation/console/DebugCanvasView.h"
#include "foundation/localization/tests/LocalizedStage.h"
#include "foundation/preferences/Toggles.h"

namespace Vantrel {
namespace {

TEST(DebugLines, FoldRepeatsOfTheShortenedTextAndKeepTheNewestHundred) {
    DebugLines model;
    const auto add = [&](LogLevel level, const QString& message) { model.Add({level, {}, "Tag", message}); };
    const QString longest(128, 'x');
    add(LogLevel::Error, longest + "a");
    add(LogLevel::Info, longest);
    // Shortens to the same text as the first record, so it raises that line's count and moves it
    // above the unshortened one.
    add(LogLevel::Info, longest + "b");
    ASSERT_EQ(model.Lines().size(), 2);
    EXPECT_EQ(model.Lines()[0].content, longest.left(125) + "...");
    EXPECT_EQ(model.Lines()[0].count, 2);
    EXPECT_TRUE(model.Lines()[0].isError);

    // 99 new lines on top of 2 make one too many. The unshortened text was at the bottom and drops
    // out, which leaves the folded line last, with its count of 2.
    for (int i = 0; i < 99; ++i)
        add(LogLevel::Info, QString::number(i));
    EXPECT_EQ(model.Lines().size(), 100);
    EXPECT_EQ(model.Lines().back().count, 2);
}

class DebugConsole : public LocalizedStage {
protected:
    DebugCanvasView& Open() {
        container.Bind<CheatDebugModeToggle>();
        DebugConsoleInstaller(container);
        return container.Resolve<DebugCanvasView>();
    }
};

TEST_F(DebugConsole, HearsNothingWhileOffOrPaused) {
    auto& console = Open();
    // Opening alone has stored the toggle as off.
    EXPECT_EQ(prefs.GetInt("CheatDebugMode", -1), 0);
    logger.LogError("Error", "off");
    console.SetActive(true);
    logger.LogError("Error", "heard");
    console.paused.Set(true);
    logger.LogError("Error", "paused");
    // Resuming does not bring back the record logged during the pause, so one line remains.
    console.paused.Set(false);
    EXPECT_EQ(console.lines()->rowCount(), 1);
    EXPECT_EQ(prefs.GetInt("CheatDebugMode", -1), 1);
}

TEST_F(DebugConsole, RemembersItsFiltersAndTakesTheirPanelWithIt) {
    // Must precede `Open`, because the switches are read when the view is created.
    prefs.SetInt("debugFilter_Network", 0);
    auto& console = Open();
    console.SetActive(true);
    console.filtersOpen.Set(true);
    EXPECT_FALSE(console.activeFilters().contains("Network"));
    Q_EMIT console.filterClicked("Backend");
    EXPECT_FALSE(console.activeFilters().contains("Backend"));
    EXPECT_EQ(prefs.GetInt("debugFilter_Backend", -1), 0);

    console.SetActive(false);
    EXPECT_FALSE(console.filtersOpen());
}

} // namespace
} // namespace Vantrel
