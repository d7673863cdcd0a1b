/*
 * Runs real requests through `WebRequests` against small scripted servers and checks what a
 * subscriber receives. Each test writes a raw HTTP reply into a `CannedServer`, sends a request
 * with `Outcome`, and compares one string: status and body, or the description of the error. What
 * the server recorded in `received` then shows how often a request reached it. An empty script
 * stands for a server that gives no reply at all.
 */
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/web/WebRequests.h"
#include "support/CannedServer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

class WebRequestsTest : public testing::Test {
protected:
    // An empty `outcome` means no answer yet. The callbacks hold it by reference, which is sound
    // because the loop is stepped until the subscription has ended, before the local goes away.
    std::string Outcome(const WebRequest& request) {
        std::string outcome;
        const auto sending = web.Send(request).Subscribe(
            [&](const WebResponse& reply) { outcome = std::to_string(reply.status) + ' ' + reply.body.toStdString(); },
            [&](const rx::Error& error) { outcome = rx::Describe(error); });
        // Checked before the first step of the loop, so even a request refused for its URL must
        // fail later, not inside `Subscribe`.
        EXPECT_EQ(outcome, "") << "answered inside the call";
        EXPECT_TRUE(loop.StepUntil([&] { return !sending.IsActive(); }));
        return outcome;
    }

    // Declaration order matters: the loop is built on the clock and the requests on the loop, and
    // they are destroyed in reverse.
    Clock clock{QDateTime({2026, 3, 2}, {10, 0})};
    FrameLoop loop{clock};
    WebRequests web{loop};
};

TEST_F(WebRequestsTest, OnlyAWholeReplyIsOneWhateverItsStatus) {
    const std::pair<QByteArray, std::string> cases[] = {
        {"200 OK\r\nContent-Length: 2\r\n\r\nhi", "200 hi"},
        {"401 No\r\nContent-Length: 3\r\n\r\nwho", "401 who"},
        {"502 No\r\nContent-Length: 0\r\n\r\n", "502 "},
        {"200 OK\r\nContent-Length: 9\r\n\r\nhi", "RemoteHostClosedError"},
        {"500 No\r\nContent-Length: 9\r\n\r\nhi", "RemoteHostClosedError"},
    };
    // This temporary server lives until the end of the full expression, so it is there for the
    // whole of `Outcome`.
    for (const auto& [reply, expected] : cases)
        EXPECT_EQ(Outcome({.url = CannedServer("HTTP/1.1 " + reply).Url()}), expected);

    // Here the temporary server is gone once the statement ends, leaving an address where nothing
    // listens.
    const QUrl nobodyListens = CannedServer("").Url();
    EXPECT_EQ(Outcome({.url = nobodyListens}), "ConnectionRefusedError");
    EXPECT_EQ(Outcome({.url = QUrl("file:///etc/passwd")}), "Unsupported protocol");
}

TEST_F(WebRequestsTest, ARequestThatChangesSomethingIsSentOnceThoughTheLineDropsBeforeAnyReply) {
    for (const QByteArray method : {"POST", "PATCH", "DELETE"}) {
        CannedServer hangsUp("");
        EXPECT_THAT(Outcome({.method = method, .url = hangsUp.Url(), .body = "{\"name\": \"Leo\"}"}),
                    testing::EndsWith("Error"));
        // Counts request lines in the raw bytes received, so a repeated POST would give 2.
        EXPECT_EQ(hangsUp.received.count(method + " /path"), 1) << method.toStdString();
    }
    CannedServer answers("HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(Outcome({.method = "POST", .url = answers.Url(), .body = "{\"name\": \"Leo\"}"}), "201 ok");
}

TEST_F(WebRequestsTest, ARequestSentOnceIsNeverRepeatedWhateverItsMethod) {
    // The plain GET is the control: it arrives twice, which shows that the 1 in the other rows
    // comes from `sentOnce`.
    const struct {
        QByteArray method;
        bool sentOnce;
        qsizetype copies;
    } cases[] = {{"GET", false, 2}, {"GET", true, 1}, {"PUT", true, 1}, {"HEAD", true, 1}};
    for (const auto& [method, sentOnce, copies] : cases) {
        CannedServer hangsUp("");
        EXPECT_THAT(Outcome({.method = method, .url = hangsUp.Url(), .sentOnce = sentOnce}),
                    testing::EndsWith("Error"));
        EXPECT_EQ(hangsUp.received.count(method + " /path"), copies) << method.toStdString() << sentOnce;
    }
    CannedServer answers("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(Outcome({.url = answers.Url(), .sentOnce = true}), "200 ok");
    EXPECT_THAT(answers.received.toStdString(), testing::StartsWith("GET /path?token=secret HTTP/1.1"));
}

TEST_F(WebRequestsTest, HeadersNeverFollowARedirectToAnotherHost) {
    CannedServer other("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // `other` has to exist first, since its address goes into the `Location` header.
    CannedServer server("HTTP/1.1 302 Go\r\nContent-Length: 0\r\nLocation: " + other.Url().toEncoded() + "\r\n\r\n");
    EXPECT_EQ(Outcome({.url = server.Url()}), "InsecureRedirectError");
    EXPECT_TRUE(other.received.isEmpty());
}

TEST_F(WebRequestsTest, AReplyThatHasBegunStillTimesOutAndReportsItsProgress) {
    CannedServer server("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi", true);
    std::pair<qint64, qint64> progress;
    loop.SetStallProbe([&] { return FrameLoop::Stalls{.held = progress.first > 0 ? 1 : 0}; });
    const auto note = [&](qint64 received, qint64 total) { progress = {received, total}; };

    EXPECT_EQ(Outcome({.url = server.Url(), .timeout = 10s, .onProgress = note}), "Request timeout");
    // Two bytes of the nine announced: the body "hi" came and the rest never did.
    EXPECT_THAT(progress, testing::Pair(2, 9));
    EXPECT_GE(loop.Now(), 10s);
    EXPECT_LT(loop.Now(), 11s);
}

} // namespace
} // namespace engine
