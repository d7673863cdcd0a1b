/*
 * Runs the client against a local server that gives one prepared reply, and checks both the
 * request sent and the outcome. `FetchTerms` does a whole exchange, folds terms or error into one
 * string and leaves the raw request in `request` for the test to inspect.
 */
#include "devtools/translations/POEditorAPI.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/web/WebRequests.h"
#include "platform/host/Settings.h"
#include "support/CannedServer.h"

#include <gmock/gmock.h>

namespace POEditor {
namespace {

using testing::HasSubstr;

struct TranslationClient : testing::Test {
    /// The terms that came, as "key=content", or the error's text.
    std::string FetchTerms(int status, const QByteArray& body, const QString& basePath = "/path") {
        // A reply of known length on a line that stays open, as the translation service's own: Qt ignores a reply
        // that comes while it still counts its request as being written, and a hang-up just then reads as a lost one.
        CannedServer server("HTTP/1.1 " + QByteArray::number(status) +
                                " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                            true);
        QUrl base = server.Url().adjusted(QUrl::RemoveQuery);
        base.setPath(basePath);
        // The `&` in the token shows whether form values are encoded; unencoded, it would split
        // the token in two.
        const host::Settings settings({{"translations.url", base.toString()}, {"translations.token", "s3cr&et"}});
        std::string outcome;
        // The client is a temporary that is gone after this statement, so the stream must work
        // without it.
        const auto fetching = POEditorAPI(settings, web)
                                  .FetchTranslations(42, "fr")
                                  .Subscribe(
                                      [&](const std::vector<Term>& terms) {
                                          for (const Term& term : terms)
                                              outcome += (term.key + '=' + term.translation.content).toStdString();
                                      },
                                      [&](const rx::Error& error) { outcome = "error: " + rx::Describe(error); });
        // The subscription ends on success and on error alike, so either outcome stops the loop.
        loop.StepUntil([&] { return !fetching.IsActive(); });
        // Copied out because the server is destroyed when this method returns.
        request = server.received.toStdString();
        // Checked in the helper, so that every exchange, failed or not, also proves that the token
        // stays out of the outcome.
        EXPECT_THAT(outcome, testing::Not(HasSubstr("s3cr"))) << "The token stays in the body";
        return outcome;
    }

    // The order matters: the loop is built from the clock and the web requests from the loop.
    engine::Clock clock{QDateTime::fromSecsSinceEpoch(0)};
    engine::FrameLoop loop{clock};
    engine::WebRequests web{loop};
    std::string request;
};

TEST_F(TranslationClient, PostsAFormAndReadsTheTerms) {
    // The code is a text here and a number in the tests below, which covers both forms that the
    // service may send.
    EXPECT_EQ(FetchTerms(200, R"({"response": {"code": "200"},
                                  "result": {"terms": [{"term": "ok", "translation": {"content": "Oui"}}]}})"),
              "ok=Oui");
    EXPECT_THAT(request, testing::StartsWith("POST /v2/terms/list HTTP"));
    // The token comes last because `Send` appends it to the caller's fields.
    EXPECT_THAT(request, testing::EndsWith("\r\nid=42&language=fr&api_token=s3cr%26et"));
}

TEST_F(TranslationClient, ResolvesItsEndpointsAgainstTheBaseAddress) {
    // The bases with a path end in a slash, without which their last segment would be replaced.
    for (const auto& [base, target] : {std::pair("", "/v2/terms/list"),
                                       {"/", "/v2/terms/list"},
                                       {"/api/", "/api/v2/terms/list"},
                                       {"/translations/api/", "/translations/api/v2/terms/list"}}) {
        FetchTerms(200, R"({"response": {"code": 200}, "result": {"terms": []}})", base);
        EXPECT_THAT(request, testing::StartsWith(std::string("POST ") + target + " HTTP")) << base;
    }
}

TEST_F(TranslationClient, EveryKindOfFailureIsAnError) {
    // The HTTP status is 200, so the refusal shows in the body's code alone.
    EXPECT_EQ(FetchTerms(200, R"({"response": {"code": 4011, "message": "Invalid API Token"}})"),
              "error: Invalid API Token");
    // The empty body is not JSON, so this text also proves that the status is checked before
    // parsing.
    EXPECT_EQ(FetchTerms(503, ""), "error: HTTP 503");
    // These fail at successive stages: parsing, the missing verdict, and looking up "terms" in a
    // number.
    for (const char* body : {"<html>", "{}", R"({"response": {"code": 200}, "result": 3})"})
        EXPECT_THAT(FetchTerms(200, body), HasSubstr("error: ")) << body;
    EXPECT_THROW(POEditorAPI(host::Settings(), web), std::invalid_argument);
}

} // namespace
} // namespace POEditor
