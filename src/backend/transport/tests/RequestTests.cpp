/*
 * Tests how requests turn records into URLs and bodies, how the backend's date texts are read and
 * written, and how credentials are decoded, all without a network. The request tests use GET with
 * made-up endpoints, as any other method needs a row in the table of changes and would throw when
 * the builder is converted.
 */
#include "backend/transport/credentials/VantrelEncryptor.h"
#include "backend/transport/dates/BackendDateParser.h"
#include "backend/transport/requests/PathParams.h"
#include "backend/transport/requests/Request.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

struct Contact {
    QString phone;
    QString name;
    DATA_FIELDS(phone, name)
};

TEST(Request, FillsThePathEscapesTheQueryAndKeepsTheBodysOrder) {
    // Format treats the query part of a pattern like the path, so "@version" is filled, while
    // "@other" has no value and stays. The ID is above 2^53, where a detour through a double would
    // alter it.
    const auto builder = Request::Build(HttpMethod::GET, "/a/@accountID/?v=@version&@other")
                             .WithPathParams(SyncVersionParam{9'007'199'254'740'993, -7});
    // WithBody returns a copy, so builder itself still has no body, which the check on request
    // below relies on.
    EXPECT_EQ(Request(builder.WithBody(Contact{"1", "é"})).Body(), R"({"phone":"1","name":"é"})");

    Request request = builder;
    EXPECT_EQ(request.Method(), "GET");
    EXPECT_EQ(request.Endpoint(), "/a/9007199254740993/?v=-7&@other");
    EXPECT_FALSE(request.Body());
    EXPECT_THROW(request.AddHeader("x", "1").AddHeader("x", "2"), std::invalid_argument);

    const Request query = Request::Build(HttpMethod::GET, "/a/").WithQuery(Contact{"+1 2", "é&%1"});
    EXPECT_EQ(query.Endpoint(), "/a/?phone=%2B1%202&name=%C3%A9%26%251");
}

TEST(Request, NoValueChangesWhereItGoes) {
    // The account and profile IDs of the record have no placeholder in this pattern and are
    // ignored.
    const auto endpoint = [](const QString& serial) {
        return Request(Request::Build(HttpMethod::GET, "/head/@serialNumber/@macAddress/")
                           .WithPathParams(AccountProfileBrushHeadParam{1, 2, serial, "AA:BB"}))
            .Endpoint();
    };
    // The percent sign is escaped too, so "%2e" cannot turn into a dot later. "@macAddress" inside
    // a value is not filled, and dots are refused only when they are the whole value.
    EXPECT_EQ(endpoint("../a?b#%2e@macAddress"), "/head/..%2Fa%3Fb%23%252e%40macAddress/AA:BB/");
    EXPECT_THROW(endpoint(".."), std::invalid_argument);
    EXPECT_THROW(endpoint("."), std::invalid_argument);
    EXPECT_THROW(Request::Build(HttpMethod::GET, "//elsewhere.example/"), std::invalid_argument);
}

TEST(BackendDateParser, KeepsClockTimeAndOffset) {
    using namespace BackendDateParser;
    for (const char* text : {"2021-03-04T04:35:00-0430", "2021-01-01T00:00:00+0000", "2021-03-28T02:30:59+1400"})
        EXPECT_EQ(ToBackendTimestampString(ParseBackendTimestamp(text)), text);
    // A space where the plus sign belongs is read as plus: 10:05 at +01:00 is 09:05 UTC.
    EXPECT_EQ(ParseBackendTimestamp("2021-03-04T10:05:00 0100"), QDateTime({2021, 3, 4}, {9, 5}, Qt::UTC));
    // The 999 ms are cut off, not rounded up to the next second.
    EXPECT_EQ(TruncateToSeconds(QDateTime({2021, 3, 4}, {10, 5, 0, 999})), ParseBackendDateTime("2021-03-04T10:05:00"));
}

TEST(BackendDateParser, AcceptsNothingButItsExactForms) {
    using namespace BackendDateParser;
    // Month 13, hour 24 and offset 24:00 have the right shape, so these texts test the ranges as
    // well as the form.
    for (const char* text :
         {"", "+010", "2021-03-04T10:05:00+01:00", "2021-03-04T10:05:00Z", "2021-13-04T10:05:00+0100",
          "2021-03-04T10:05:00+2400", "2021-03-04T24:00:00+0100", "2021-03- 4T10:05:00+0100"})
        EXPECT_THROW(ParseBackendTimestamp(text), DateFormatException) << text;
    for (const char* text : {"2021-03-04 10:05:00", "2021-03-04T10:05:00.5", "2021-03-04T1:05:00", "2021-03-04"})
        EXPECT_FALSE(TryParseBackendDateTime(text)) << text;
    // 2021 is not a leap year.
    EXPECT_THROW(ParseBackendDate("2021-02-29"), DateFormatException);
}

TEST(BackendDateParser, SendsOnlyABirthdaySomeoneAliveCanHave) {
    using namespace BackendDateParser;
    const QDate today = QDate::currentDate();
    // Both limits are tried from each side: 1 January 1900 is sent and the day before is not;
    // tomorrow is sent and the day after is not. A birthday out of range gives no value instead of
    // an exception.
    const struct {
        std::optional<QDate> birthday;
        std::optional<QString> sent;
    } cases[] = {
        {QDate(1900, 1, 1), "1900-01-01"},
        {QDate(2021, 3, 4), "2021-03-04"},
        {today.addDays(1), ToBackendDateString(today.addDays(1))},
        {QDate(1899, 12, 31), std::nullopt},
        {today.addDays(2), std::nullopt},
        {QDate(9999, 12, 31), std::nullopt},
        {QDate(0, 1, 1), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [birthday, sent] : cases)
        EXPECT_EQ(ToBackendBirthdayString(birthday), sent) << birthday.value_or(QDate()).toString().toStdString();
}

TEST(Credentials, DecodeOnlyWithTheirOwnKeyPieces) {
    // The pieces give the key 000102...0f.
    const QString mask = "616063626564676669686B6A6D6C6F6E";
    const VantrelEncryptor encryptor(mask, QString(28, 'a'));
    const BackendCredentials sound{"id", "DjEQsj6fNM8+mufkX/F/lQ==", QString(32, 'F'), BackendServer::Prod};
    EXPECT_EQ(encryptor.DecodeCredentials(sound).clientSecret, "top secret");
    EXPECT_EQ(encryptor.DecodeCredentials({"id", "plain", "", BackendServer::Escrow}).clientSecret, "plain");

    // A wrong key piece, a secret that is not Base64 and an IV of 31 digits instead of 32 must all
    // end in the same exception, never in a garbled secret.
    EXPECT_THROW(VantrelEncryptor(mask, QString(28, 'b')).DecodeCredentials(sound), CredentialsException);
    EXPECT_THROW(encryptor.DecodeCredentials({"id", "not Base64!", sound.backendClientSecretIv}), CredentialsException);
    EXPECT_THROW(encryptor.DecodeCredentials({"id", sound.backendClientSecret, QString(31, 'F')}),
                 CredentialsException);
}

} // namespace
} // namespace Vantrel
