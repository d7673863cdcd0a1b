/*
 * Runs account calls against a test service and checks what the caller, the wire and the log get
 * to see. A test arms a reply with service.FailNext, runs a call to its end, then compares the
 * outcome or the requests the service recorded. The fixture has already logged a seeded account
 * in, so a test that expects no requests clears the recorded ones before it acts.
 */
#include "backend/transport/credentials/BackendCredentials.h"
#include "backend/transport/credentials/SignatureComputer.h"
#include "backend/transport/credentials/VantrelEncryptor.h"
#include "backend/transport/http/BackendExceptions.h"
#include "platform/data/Json.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "support/Device.h"

#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using Zorbel::Service::ErrorBody;
using Zorbel::Service::Fault;

class ExchangeTest : public Zorbel::DeviceTest {
protected:
    // Runs the stream to its end and folds the result into a short text, so that a table can hold
    // success and failure side by side: "1 value", "401 InvalidRefreshToken", "502". Handlers are
    // tried from top to bottom, so std::runtime_error has to stay last, or it would take over
    // those above that derive from it. An exception outside these types escapes and fails the
    // test.
    std::string Outcome(const rx::Observable<>& stream) {
        try {
            return std::to_string(AwaitAll(stream).size()) + " value";
        } catch (const ConnectionErrorException& error) {
            return std::to_string(error.HttpErrorCode()) + ' ' + data::EnumName(error.ErrorID()).toStdString();
        } catch (const NetworkException& error) {
            return std::string("network: ") + error.what();
        } catch (const HttpException& error) {
            return std::to_string(error.HttpErrorCode());
        } catch (const std::runtime_error&) {
            return "bad reply";
        }
    }

    // Members are initialised in the order they are declared, so this login has to stand before
    // account, which reads the current account.
    Zorbel::Service::SeededAccount seeded = device.SeedAndLogIn();
    AccountPtr account = device.Connection().CurrentAccount().Value();
};

TEST_F(ExchangeTest, EveryKindOfReplyHasItsOutcome) {
    // A change that gets no answer of the backend's is sent once more; when that copy gets none either, whether it was
    // made is not known.
    const std::string notKnown = "network: No answer came; the change may have been made";
    // ofAChange falls back to ofARead, so a row with one text expects the same from both calls.
    // The body decides much: status 400 with "{}" still gives a backend error, "400 NoError",
    // while "[]" leaves a read with the bare "400" and a change with an unknown result.
    const struct {
        Fault fault;
        std::string ofARead;
        std::string ofAChange = ofARead;
    } cases[] = {
        {{.status = 204}, "bad reply", "1 value"},
        {{.status = 200}, "bad reply", "1 value"},
        {{.status = 200, .body = "{}"}, "bad reply", "1 value"},
        {{.status = 200, .body = "<html>"}, "200", notKnown},
        {{.status = 401, .body = ErrorBody(401, 24)}, "401 InvalidRefreshToken"},
        {{.status = 400, .body = ErrorBody(400, 9999)}, "400 UnknownError"},
        {{.status = 400, .body = "{}"}, "400 NoError"},
        {{.status = 400, .body = "[]"}, "400", notKnown},
        {{.status = 502, .body = "<html>"}, "502", notKnown},
        {{.status = 404}, "404", notKnown},
        {{.kind = Fault::Kind::CutBeforeStoring}, "network: RemoteHostClosedError", notKnown},
    };
    // Bound by copy, because the rows are const and times is set below. A change can use up two
    // faults, as it is sent once more, and the read before it needs its own. ClearFaults drops
    // what is left, so that no fault reaches the next row.
    for (auto [fault, ofARead, ofAChange] : cases) {
        fault.times = 3;
        service.FailNext(fault);
        EXPECT_EQ(Outcome(account->DownloadAccount()), ofARead) << fault.status << fault.body;
        EXPECT_EQ(Outcome(account->RequestUserData()), ofAChange) << fault.status << fault.body;
        service.ClearFaults();
    }
    EXPECT_EQ(account->ID(), seeded.id);
}

TEST_F(ExchangeTest, OfflineNothingIsSentAndSilenceEndsAfterTenSeconds) {
    service.ClearRequests();
    device.SetOnline(false);
    EXPECT_THROW(Await(account->DownloadAccount()), NetworkUnreachableException);
    EXPECT_TRUE(service.Requests().empty());

    device.SetOnline(true);
    service.FailNext({.kind = Fault::Kind::Stall});
    const auto start = frames.Now();
    EXPECT_EQ(Outcome(account->DownloadAccount()), "network: Request timeout");
    // Rounding to whole seconds leaves room for the frame in which the timeout is noticed: 9.6 s
    // and 10.4 s both count as ten.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(frames.Now() - start), 10s);
}

TEST_F(ExchangeTest, ARequestSaysWhoSendsIt) {
    device.Host().Set("locale", "fr_FR");
    Await(device.Restart()->DownloadAccount());
    const auto headers = service.Requests().back().headers;
    EXPECT_THAT(headers, Contains(Pair("accept-language", "fr")));
    EXPECT_THAT(headers, Contains(Pair("content-type", "application/json")));
    EXPECT_THAT(headers, Contains(Pair("user-agent", testing::MatchesRegex(R"(.+/.+ \(.+; .+; 64 bits\))"))));
}

TEST_F(ExchangeTest, AnOddPathIsSentAsItWasSigned) {
    // The serial in this reply becomes a path segment of the POST that follows. Its slash turns
    // into %2F, so ".." cannot climb a level, and its percent sign into %25, so "%41" arrives as
    // "%2541" and not as "A". The empty mac_address leaves an empty segment, hence the two slashes
    // at the end.
    service.FailNext({.method = "PUT", .status = 200, .body = R"({"serial":"a/../é +%41?#","mac_address":""})"});
    Await(device.Get<IProfileFacade>().SetToothbrushModel(device.Get<IProfile>(), ToothbrushModel::None));

    const auto sent = service.Requests("POST", "brushhead").at(0);
    EXPECT_THAT(sent.target, testing::EndsWith("/brushhead/a%2F..%2F%C3%A9%20%2B%2541%3F%23//"));
    // The signature is recomputed over the target exactly as it was received, so encoding the path
    // differently for signing and for sending would fail here.
    const auto url = QByteArray::fromStdString(service.Url() + sent.target);
    EXPECT_EQ(sent.headers.at("x-client-sig"),
              SignatureComputer::Compute(device.Get<Environment>().clientSecret, url).toStdString());
}

TEST_F(ExchangeTest, UndecodableCredentialsFailEachRequestBeforeItIsSent) {
    service.ClearRequests();
    // Restarting after ClearRequests puts the restart itself under the final check too: it may not
    // send anything either.
    account = device.Restart();
    device.Get<BackendCredentials>().backendClientSecretIv = "f00";
    EXPECT_THROW(Await(account->DownloadAccount()), CredentialsException);
    EXPECT_THROW(Await(device.Connection().RequestSMSCode("+33612345678")), CredentialsException);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(ExchangeTest, NoSecretReachesTheLogEvenWhenTheBackendEchoesIt) {
    Await(account->DownloadAccount());
    const auto headers = service.Requests().back().headers;
    const std::string token = headers.at("x-access-token");
    // The text goes into the JSON unescaped, so it must hold no quotes or backslashes.
    const auto echo = [](const std::string& text) { return R"({"display_message":"Bad )" + text + R"("})"; };

    service.FailNext({.status = 401, .body = echo(token)});
    Outcome(account->DownloadAccount());
    service.FailNext({.status = 400, .body = echo("pa55word")});
    Outcome(device.Connection().LoginWithTemporaryPassword("parent@example.org", "pa55word").AsUnit());
    service.FailNext({.status = 400, .body = echo("+33612345678 c0dec0de")});
    Outcome(device.Connection().LoginWithSMSCode("+33612345678", "c0dec0de").AsUnit());
    clock.Advance(2h);
    service.FailNext({.status = 502, .body = "<p>Cannot GET " + token});
    Outcome(account->DownloadAccount());
    service.Stop();
    Outcome(account->DownloadAccount());

    const std::string log = device.LogText().toStdString();
    // These two lines prove that the requests were logged with their values masked; without them
    // an empty log would pass the loop below.
    EXPECT_THAT(log, HasSubstr("refresh_token/?access_token=***&refresh_token=***"));
    EXPECT_THAT(log, HasSubstr("Failed with HTTP code 401 with message Bad *** (0)"));
    // The phone number is searched without its plus sign, so that a percent-encoded
    // "%2B33612345678" is found as well.
    for (const std::string& secret : std::vector<std::string>{
             token, headers.at("x-client-sig"), headers.at("x-client-id"), "pa55word", "c0dec0de", "33612345678"})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

} // namespace
} // namespace Vantrel
