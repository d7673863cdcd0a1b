/*
 * Plays the game through a TestPlayer to check that saved screen insets shrink the scene layer,
 * and that the debug console filters its log and stays over the scenes.
 */
#include "platform/data/Json.h"
#include "platform/host/PrivateFile.h"
#include "support/TestPlayer.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

TEST(SafeArea, TheGameKeepsClearOfANotchAndStillTakesTaps) {
    TestPlayer player;
    const QString file = player.DataFolder() + "/settings.json";
    // Reading the file first keeps its other settings when it is written back whole.
    data::Json settings = data::ReadJsonFile(file);
    settings["screen.insetTop"] = "60";
    settings["screen.insetBottom"] = "20";
    host::WritePrivateFile(file, QByteArray::fromStdString(settings.dump()));
    player.Restart();

    const QQuickItem& scenes = player.Resolve<engine::Stage>().SceneLayer();
    // In window coordinates y is the top inset, and 60 + 856 + 20 gives a full height of 936.
    EXPECT_EQ(scenes.mapRectToScene(scenes.boundingRect()).toRect(), QRect(0, 60, 432, 856));
    PassStartup(player);
    EXPECT_EQ(player.Scene(), "Onboarding");
}

TEST(DebugConsole, ShowsTheGamesLogByTagAndLetsTheGameBePlayed) {
    TestPlayer player({.preferences = {"CheatDebugMode=1", "AppFlavour=Zorbel"}});
    const QString line = "Logging screen Startup_ARWarning";
    // Seen here first, so that its absence below is the filter's doing.
    player.WaitUntil(line, [&] { return player.Reads(line); });
    player.Tap("consoleFilters");
    player.Tap("consoleFilterAnalytics");
    EXPECT_FALSE(player.Reads(line));

    player.Tap("consoleHide");
    PassStartup(player);
    EXPECT_TRUE(player.Sees("consoleHide")) << "it outlives the scene";
}

} // namespace
} // namespace Zorbel::Testing
