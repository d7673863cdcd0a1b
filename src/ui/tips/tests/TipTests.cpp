/*
 * Taps every tip of both lists in a sample scene. The fixture is itself the controller that the
 * buttons report to, and it writes the requested name back into the scene.
 */
#include "platform/engine/nodes/Node.h"
#include "support/TestPlayer.h"
#include "ui/tips/Tips.h"

namespace Zorbel {
namespace {

class Tips : public testing::Test, public ITipListScreenController {
protected:
    void RequestDetailScreen(const QString& tipName) override { screen.setProperty("opened", tipName); }

    Testing::TestPlayer player;
    // Needs `player` above it. The base classes are complete by now, so `*this` can already be
    // bound.
    engine::Node& screen = player.Show("ui/tips/tests/SampleTips.qml",
                                       [this](di::Container& c) { c.BindInstance<ITipListScreenController>(*this); });
};

// A missing text is a QML warning, which fails the test.
TEST_F(Tips, EachOpensItsDetail) {
    for (const TipList& list : {TroubleshootTipList(), HowToPlayTipList()}) {
        screen.setProperty("tips", list.tips);
        for (const QString& tip : list.tips) {
            player.Tap("Tip_" + tip);
            EXPECT_EQ(screen.property("opened").toString(), tip);
            // Leaves the detail before the next tip is tapped.
            player.Tap("Back");
        }
    }
}

} // namespace
} // namespace Zorbel
