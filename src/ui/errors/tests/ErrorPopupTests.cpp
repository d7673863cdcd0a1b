/*
 * Runs failing streams through CatchErrorAndShowPopup over a sample screen, and checks which popup
 * opens, what its buttons log and do, and what the subscriber receives. The last test needs no
 * stream and opens the permission popups straight from the factory.
 */
#include "backend/transport/http/BackendExceptions.h"
#include "platform/engine/storage/Storage.h"
#include "platform/rx/tests/Recorder.h"
#include "support/TestPlayer.h"
#include "ui/errors/ErrorPopups.h"

namespace Zorbel {
namespace {

class ErrorPopups : public testing::Test {
protected:
    // Gives what the subscriber received as text: "1 |" is the value 1 and then the completion.
    std::string Run(const rx::Observable<int>& source, ErrorPopup popup) {
        return rx::Recorder(CatchErrorAndShowPopup(source, player.Resolve<IPopupFactory>(), &screen, popup)).events;
    }

    Testing::TestPlayer player;
    // Shown through `player`, so it has to stay declared after it.
    engine::Node& screen = player.Show("ui/errors/tests/SampleScreen.qml");
    // Sends a value before it fails, so that a test can tell that the value is passed on and only
    // the error is held back.
    const rx::Observable<int> failing = rx::Return(1).Concat(rx::Throw<int>(std::runtime_error("boom")));
    int actions = 0;
};

TEST_F(ErrorPopups, OnlyAFailureOpensThePopupAndTheStreamEndsQuietly) {
    EXPECT_EQ(Run(rx::Return(1), {}), "1 |");
    EXPECT_FALSE(player.Sees("ErrorPopup"));

    // The events are the same as for the source that succeeds, since the error has become a
    // completion.
    EXPECT_EQ(Run(failing, {.primaryAction = [this] { ++actions; }}), "1 |");
    player.Tap("PopupOk");
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(player.Sees("ErrorPopup"));
}

TEST_F(ErrorPopups, OnlyANetworkThatFailedIsCalledNoConnection) {
    using namespace Vantrel;
    // Each error comes with its popup without and with a second try. The HTTP and backend errors
    // did get an answer, so they must not be put down to the connection.
    const std::tuple<rx::Error, const char*, const char*> cases[] = {
        {std::make_exception_ptr(NetworkUnreachableException()), "NetworkErrorPopup", "RetryPopup"},
        {std::make_exception_ptr(NetworkException("RemoteHostClosedError")), "NetworkErrorPopup", "RetryPopup"},
        {std::make_exception_ptr(HttpException(502)), "ErrorPopup", "ErrorRetryPopup"},
        {std::make_exception_ptr(ConnectionErrorException(500, ConnectionErrorID::UnknownError)), "ErrorPopup",
         "ErrorRetryPopup"},
        {std::make_exception_ptr(std::runtime_error("boom")), "ErrorPopup", "ErrorRetryPopup"},
    };
    for (const auto& [error, single, retry] : cases) {
        for (const auto& [retries, popup] : {std::pair(false, single), {true, retry}}) {
            Run(rx::Throw<int>(error), {.retry = retries});
            EXPECT_TRUE(player.Sees(popup)) << popup;
            player.Tap(retries ? "PopupSecondary" : "PopupOk");
        }
    }
}

TEST_F(ErrorPopups, EachOfTwoButtonsHasItsOwnEventAndAction) {
    // The count of actions carries over from one round to the next: the secondary button logs once
    // and leaves it at 0, then the primary one logs nothing and makes it 1.
    for (const auto& [button, logs, actionsSoFar] : {std::tuple("PopupSecondary", 1, 0), {"PopupPrimary", 0, 1}}) {
        Run(failing, {.retry = true,
                      .secondaryEvent = AnalyticsEvent{.eventName = "GiveUp", .action = "BC"},
                      .primaryAction = [this] { ++actions; }});
        player.Tap(button);
        EXPECT_EQ(player.TakeLog().filter("BC_GiveUp").size(), logs);
        EXPECT_EQ(actions, actionsSoFar);
    }
}

TEST_F(ErrorPopups, AFullDiskIsToldAsSuchWithOneButtonThatGivesUp) {
    // The secondary action alone marks this as a popup of two, so that action moves to the single
    // button of the popup for the full disk.
    Run(rx::Throw<int>(engine::StorageFullError("full")),
        {.blueprint = "ui/errors/RetryPopup.qml", .secondaryAction = [this] { ++actions; }});
    player.WaitToSee("StorageFullPopup");
    EXPECT_FALSE(player.Sees("RetryPopup"));
    // This failure brings no action of its own, and the popup that is already up keeps the first
    // one's, so a single tap makes the count 1.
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
