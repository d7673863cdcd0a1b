/*
 * Puts a sample scene on screen with a chosen streak count and checks its text, the popup that a
 * tap opens, and that popup's entries in the log.
 */
#include "core/streak/StreakHUD.h"
#include "support/TestPlayer.h"

namespace Zorbel::Testing {
namespace {

TEST(StreakHUD, OpensTheStreakOrSaysThatItIsUnknown) {
    TestPlayer player;
    // A count of -1 is the unknown streak. For 0 the popup on screen and the name in the log
    // differ: ErrorPopup against BrushingStreakPopup.
    const std::tuple<int, QString, QString, QString> cases[] = {{0, "0", "ErrorPopup", "BrushingStreakPopup"},
                                                                {-1, "-", "NoInternetPopup", "NoInternetPopup"}};
    for (const auto& [count, text, popup, event] : cases) {
        player.Show("tests/journeys/streak/SampleStreak.qml",
                    [count](di::Container& container) { container.BindValue(count).WithId(kStreakCount); });
        EXPECT_EQ(player.TextOf("Streak"), text);
        player.Tap("Streak");
        EXPECT_TRUE(player.Sees(popup));
        EXPECT_EQ(player.TakeLog().filter("Open" + event).size(), 1);
        player.Tap("PopupOk");
        EXPECT_EQ(player.TakeLog().filter("Close" + event).size(), 1);
    }
}

} // namespace
} // namespace Zorbel::Testing
