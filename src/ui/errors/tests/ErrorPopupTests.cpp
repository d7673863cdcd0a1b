#include "platform/engine/storage/Storage.h"
#include "platform/rx/tests/Recorder.h"
#include "support/TestPlayer.h"
#include "ui/errors/ErrorPopups.h"

namespace Zorbel {
namespace {

class ErrorPopups : public testing::Test {
protected:
    std::string Run(const rx::Observable<int>& source, ErrorPopup popup) {
        return rx::Recorder(CatchErrorAndShowPopup(source, player.Resolve<IPopupFactory>(), &screen, popup)).events;
    }

    Testing::TestPlayer player;
    engine::Node& screen = player.Show("ui/errors/tests/SampleScreen.qml");
    const rx::Observable<int> failing = rx::Return(1).Concat(rx::Throw<int>(std::runtime_error("boom")));
    int actions = 0;
};

TEST_F(ErrorPopups, OnlyAFailureOpensThePopupAndTheStreamEndsQuietly) {
    EXPECT_EQ(Run(rx::Return(1), {}), "1 |");
    EXPECT_FALSE(player.Sees("NetworkErrorPopup"));

    EXPECT_EQ(Run(failing, {.primaryAction = [this] { ++actions; }}), "1 |");
    player.Tap("PopupOk");
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(player.Sees("NetworkErrorPopup"));
}

TEST_F(ErrorPopups, EachOfTwoButtonsHasItsOwnEventAndAction) {
    for (const auto& [button, logs, actionsSoFar] : {std::tuple("PopupSecondary", 1, 0), {"PopupPrimary", 0, 1}}) {
        Run(failing, {.blueprint = "ui/errors/RetryPopup.qml",
                      .secondaryEvent = AnalyticsEvent{.eventName = "GiveUp", .action = "BC"},
                      .primaryAction = [this] { ++actions; }});
        player.Tap(button);
        EXPECT_EQ(player.TakeLog().filter("BC_GiveUp").size(), logs);
        EXPECT_EQ(actions, actionsSoFar);
    }
}

TEST_F(ErrorPopups, AFullDiskIsToldAsSuchWithOneButtonThatGivesUp) {
    Run(rx::Throw<int>(engine::StorageFullError("full")),
        {.blueprint = "ui/errors/RetryPopup.qml", .secondaryAction = [this] { ++actions; }});
    player.WaitToSee("StorageFullPopup");
    EXPECT_FALSE(player.Sees("RetryPopup"));
    Run(rx::Throw<int>(engine::StorageFullError("full")), {});
    player.Tap("PopupOk");
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(player.Sees("StorageFullPopup")) << "one at a time";
}

TEST_F(ErrorPopups, APermissionPopupNamesTheApplication) {
    for (const QString permission : {"Camera", "Gallery", "Notification"}) {
        player.Resolve<IPopupFactory>().Create("core/permissions/" + permission + "PermissionPopup.qml");
        player.Wait(0.5);
        EXPECT_TRUE(player.Reads("Zorbel"));
        player.Tap("PopupOk");
    }
}

} // namespace
} // namespace Zorbel
