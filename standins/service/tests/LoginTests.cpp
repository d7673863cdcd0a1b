#include "service/tests/ServiceTest.h"

#include <arpa/inet.h>
#include <grp.h>
#include <optional>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Zorbel::Service {
namespace {

using namespace std::chrono_literals;

constexpr auto kRequestToken = "/v1/accounts/request_token/";
constexpr auto kEmail = "parent@example.org";

/// Sends each request on a connection of its own from a child process that runs as this user, and gives the status
/// of each reply (0 for none). Between fork and exit the child only makes system calls.
/// The statuses of `requests` sent one a connection by a child that runs as `user`; nothing when the child could not
/// become that user (a root without the right to change its user, as in some containers).
std::optional<std::vector<int>> StatusesAsUser(uid_t user, int port, const std::vector<std::string>& requests) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::vector<int>{};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(2);
        for (const std::string& request : requests) {
            int status = 0;
            const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in service{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
            service.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            char reply[4096];
            std::size_t received = 0;
            if (::connect(connection, reinterpret_cast<sockaddr*>(&service), sizeof service) == 0 &&
                ::send(connection, request.data(), request.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(request.size()) &&
                ::shutdown(connection, SHUT_WR) == 0)
                for (ssize_t got = 0; received < sizeof reply &&
                                      (got = ::recv(connection, reply + received, sizeof reply - received, 0)) > 0;)
                    received += static_cast<std::size_t>(got);
            // "HTTP/1.1 200 ..."
            for (std::size_t at = 9; at < 12 && at < received; ++at)
                status = status * 10 + (reply[at] - '0');
            ::close(connection);
            if (::write(pipe[1], &status, sizeof status) != sizeof status)
                ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::vector<int> statuses;
    for (int status = 0; ::read(pipe[0], &status, sizeof status) == sizeof status;)
        statuses.push_back(status);
    ::close(pipe[0]);
    int ended = 0;
    ::waitpid(child, &ended, 0);
    if (WIFEXITED(ended) && WEXITSTATUS(ended) == 2)
        return std::nullopt;
    return statuses;
}

struct LoginTest : ServiceTest {
    Message AskForMail() {
        EXPECT_EQ(Post("/v1/accounts/authorization_code/", {{"email", kEmail}}).status, 200);
        return service->Outbox().back();
    }
    static Json CodeOf(const Message& mail) { return {{"code", mail.link.substr(mail.link.rfind('/') + 1)}}; }
    Answer Type(const std::string& password) {
        return Post(kRequestToken, {{"email", kEmail}, {"password", password}});
    }
    Answer Refresh(const Json& pair) {
        return Get("/v3/accounts/refresh_token/?access_token=" + pair["access_token"].get<std::string>() +
                   "&refresh_token=" + pair["refresh_token"].get<std::string>());
    }
};

TEST_F(LoginTest, AnEmailAccountHasAProfileAndGetsConsentFromItsLink) {
    const Json form{
        {"email", "new@example.org"}, {"first_name", "Zoë"}, {"parental_consent", true}, {"parental_email", nullptr}};
    const Json created = Post("/v3/accounts/account_no_password/", form).Parsed();
    EXPECT_EQ(created["profiles"][0]["first_name"], "Zoë");
    EXPECT_EQ(created["profiles"][0]["id"], created["owner_profile_id"]);
    EXPECT_EQ(created["parental_consent"], false);
    EXPECT_EQ(created["token_expires"], "2021-03-04T01:00:00+0000");
    EXPECT_EQ(Post("/v3/accounts/account_no_password/", {{"email", "NEW@example.org"}, {"first_name", "Al"}}).Error(),
              316);

    account.id = created["id"];
    token = created["access_token"];
    EXPECT_EQ(Send("POST", AccountPath("v4") + "coppa_email/").status, 200);
    ASSERT_EQ(service->Outbox().size(), 2U);
    EXPECT_EQ(Open(service->Outbox().front().link).status, 200);
    EXPECT_EQ(Get(AccountPath("v3")).Parsed()["parental_consent"], true);
    EXPECT_EQ(Send("POST", AccountPath("v4") + "coppa_email/").Error(), 510);
}

TEST_F(LoginTest, TheFirstLoginByTheAddressEndsTheLoginsBeforeItAndTheConsentGivenElsewhere) {
    const auto signUp = [&](const char* email, const Json& parentalEmail) {
        const Json created = Post("/v3/accounts/account_no_password/",
                                  {{"email", email}, {"first_name", "Zoë"}, {"parental_email", parentalEmail}})
                                 .Parsed();
        EXPECT_EQ(Open(service->Outbox().back().link).status, 200) << "consent";
        return created;
    };
    const auto logInByMail = [&](const char* email) {
        EXPECT_EQ(Post("/v1/accounts/authorization_code/", {{"email", email}}).status, 200);
        return Post(kRequestToken, CodeOf(service->Outbox().back())).Parsed();
    };
    // A stranger signs a parent's address up with their own parental address, consents, and asks for the data link.
    const Json stranger = signUp("victim@example.org", "stranger@example.org");
    account.id = stranger["id"];
    token = stranger["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).Parsed()["parental_consent"], true);
    EXPECT_EQ(Get("/v2/accounts/get_my_data/").status, 200);
    const std::string dataLink = service->Outbox().back().link;

    const Json parent = logInByMail("victim@example.org");
    EXPECT_EQ(parent["parental_email"], nullptr);
    EXPECT_EQ(parent["parental_consent"], false);
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5) << "the stranger's access token";
    EXPECT_EQ(Refresh(stranger).Error(), 24);
    EXPECT_EQ(Open(dataLink).Error(), 255);
    token = parent["access_token"];
    EXPECT_EQ(Send("POST", AccountPath("v4") + "coppa_email/").status, 200);
    EXPECT_EQ(service->Outbox().back().to, "victim@example.org");
    // Only the first proof ends logins; consent asked of the address itself stands.
    EXPECT_EQ(Refresh(logInByMail("VICTIM@example.org")).status, 200);
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);

    const Json own = signUp("own@example.org", nullptr);
    const Json proven = logInByMail("own@example.org");
    EXPECT_EQ(proven["parental_consent"], true);
    EXPECT_EQ(Refresh(own).Error(), 24);
}

TEST_F(LoginTest, AMailLogsInOnceAndOnlyForAWhile) {
    EXPECT_EQ(Post("/v1/accounts/authorization_code/", {{"email", "who@example.org"}}).Error(), 153);

    Message mail = AskForMail();
    const Json validated = Post("/v1/accounts/validate_code/", CodeOf(mail)).Parsed();
    EXPECT_EQ(Post(kRequestToken, validated).Parsed()["id"], account.id);
    EXPECT_EQ(Post(kRequestToken, validated).Error(), 255);
    EXPECT_EQ(Type(mail.code).Error(), 25);

    mail = AskForMail();
    EXPECT_EQ(Type(mail.code).Parsed()["id"], account.id);
    EXPECT_EQ(Post(kRequestToken, CodeOf(mail)).Error(), 255);

    mail = AskForMail();
    Wait(16min);
    EXPECT_EQ(Post(kRequestToken, CodeOf(mail)).Error(), 327);
    EXPECT_EQ(Type(mail.code).Error(), 25);
}

TEST_F(LoginTest, FiveWrongGuessesAtSentCodesLockOutWithAReplyOfTheirOwnAndNoCodeIsSentMeanwhile) {
    const Message older = AskForMail();
    Message mail = AskForMail();
    EXPECT_EQ(Post(kRequestToken, CodeOf(older)).Error(), 255) << "a new mail ends the older one";
    for (int guess = 0; guess < 4; ++guess) {
        EXPECT_EQ(Type(guess == 0 ? older.code : "000000").Error(), 25);
        mail = AskForMail();
        Restart();
    }
    EXPECT_EQ(Type("000000").Parsed()["retry_after"], 3600) << "the fifth";
    EXPECT_EQ(Type(mail.code).Error(), 429) << "the right code too";
    Wait(59min);
    const Answer asked = Post("/v1/accounts/authorization_code/", {{"email", kEmail}});
    EXPECT_EQ(asked.Error(), 429);
    EXPECT_EQ(asked.Parsed()["retry_after"], 60);
    EXPECT_TRUE(service->Outbox().empty()) << "no mail while locked out";
    Wait(1min);
    EXPECT_EQ(Type(AskForMail().code).Parsed()["id"], account.id);

    const auto signUp = [&](const std::string& code, const std::string& smsToken) {
        return Post("/v3/accounts/account_with_phone_number/", {{"phone_number", "555"},
                                                                {"verification_code", code},
                                                                {"verification_token", smsToken},
                                                                {"first_name", "Li"}});
    };
    const std::string smsToken = Get("/v3/accounts/smscode/?phone_number=555").Parsed()["verification_token"];
    const std::string code = service->Outbox().back().code;
    for (int guess = 0; guess < 6; ++guess)
        EXPECT_EQ(signUp("000000", std::string(32, 'a')).Error(), 0)
            << "a token that was never sent counts for nothing";
    for (int guess = 0; guess < 4; ++guess)
        EXPECT_EQ(signUp("000000", smsToken).Error(), 0);
    EXPECT_EQ(signUp("000000", smsToken).Error(), 429) << "a number is locked out like an account";
    EXPECT_EQ(signUp(code, smsToken).Error(), 429);
    EXPECT_EQ(Get("/v3/accounts/smscode/?phone_number=555").Error(), 429);
    EXPECT_EQ(service->Outbox().back().code, code) << "no SMS while locked out";
}

TEST_F(LoginTest, TenMessagesAnHourGoToOneNumberOrAddressWhateverSetsThemOff) {
    const auto sms = [&] { return Get("/v3/accounts/smscode/?phone_number=%2B33600000001"); };
    int child = 0;
    const std::function<Answer()> senders[] = {
        sms,
        [&] {
            return Post("/v1/accounts/authorization_code/", {{"email", kEmail}});
        },
        [&] {
            return Post("/v3/accounts/account_no_password/", {{"email", "child" + std::to_string(++child) + "@x.org"},
                                                              {"parental_email", "mum@example.org"},
                                                              {"first_name", "Al"}});
        },
    };
    for (const auto& send : senders) {
        for (int time = 0; time < 11; ++time) {
            const std::size_t before = service->Outbox().size();
            EXPECT_EQ(send().status, time < 10 ? 200 : 429) << time;
            EXPECT_EQ(service->Outbox().size(), before + (time < 10 ? 1U : 0U)) << time;
            Wait(1min);
        }
    }
    EXPECT_EQ(Get("/v2/accounts/get_my_data/").Error(), 429) << "the seeded address had its ten";
    EXPECT_EQ(sms().Parsed()["retry_after"], 27 * 60);
    Wait(27min);
    EXPECT_EQ(sms().status, 200);
}

TEST_F(LoginTest, AnotherClientsFloodNeitherUsesUpNorLocksOutWhatAFamilyIsSent) {
    constexpr auto kSms = "/v3/accounts/smscode/?phone_number=%2B33600000001";
    const auto signUp = [&](const Json& sms, const std::string& code) {
        return Post("/v3/accounts/account_with_phone_number/", {{"phone_number", "+33600000001"},
                                                                {"verification_code", code},
                                                                {"verification_token", sms["verification_token"]},
                                                                {"first_name", "Li"}});
    };
    // The family asks first, so that a code sent to the stranger after it would end the family's.
    const Json familySms = Get(kSms).Parsed();
    const std::string familyCode = service->Outbox().back().code;

    service->ComeFrom("stranger");
    Json strangerSms;
    for (int time = 0; time < 11; ++time) {
        const Answer sent = Get(kSms);
        EXPECT_EQ(sent.status, time < 10 ? 200 : 429) << time;
        strangerSms = time < 10 ? sent.Parsed() : strangerSms;
    }
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(signUp(strangerSms, "000000").Error(), guess < 4 ? 0 : 429) << guess;
    for (int time = 0; time < 11; ++time)
        EXPECT_EQ(Post("/v1/accounts/authorization_code/", {{"email", kEmail}}).status, time < 10 ? 200 : 429) << time;
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(Type("000000").Error(), guess < 4 ? 25 : 429) << guess;
    EXPECT_EQ(Post("/v1/accounts/authorization_code/", {{"email", kEmail}}).Error(), 429) << "locked out";
    int child = 0;
    const auto signUpNamingMum = [&] {
        return Post("/v3/accounts/account_no_password/", {{"email", "child" + std::to_string(++child) + "@x.org"},
                                                          {"parental_email", "mum@example.org"},
                                                          {"first_name", "Al"}});
    };
    for (int time = 0; time < 11; ++time)
        EXPECT_EQ(signUpNamingMum().status, time < 10 ? 200 : 429) << time;

    service->ComeFrom("");
    EXPECT_EQ(signUpNamingMum().status, 200) << "mum's consent mail";
    EXPECT_EQ(signUp(familySms, familyCode).status, 200) << "the family's code outlives those sent to the stranger";
    EXPECT_EQ(Get(kSms).status, 200);
    EXPECT_EQ(Type(AskForMail().code).Parsed()["id"], account.id);
}

TEST_F(LoginTest, AnAddressGetsThirtyMessagesAnHourInAllAndOneClientSetsOffFifty) {
    const auto sms = [&](const std::string& client, int number) {
        service->ComeFrom(client);
        return Get("/v3/accounts/smscode/?phone_number=%2B336" + std::to_string(10000000 + number));
    };
    for (const char* client : {"a", "b", "c"}) {
        for (int time = 0; time < 10; ++time)
            EXPECT_EQ(sms(client, 0).status, 200) << client << time;
        Wait(1min);
    }
    const Answer fourth = sms("d", 0);
    EXPECT_EQ(fourth.Error(), 429);
    EXPECT_EQ(fourth.Parsed()["retry_after"], 57 * 60) << "when the first client's first SMS is an hour old";

    for (int number = 1; number <= 50; ++number)
        EXPECT_EQ(sms("e", number).status, 200) << number;
    EXPECT_EQ(sms("e", 51).Error(), 429);
    EXPECT_EQ(sms("f", 51).status, 200);
    Wait(57min);
    EXPECT_EQ(sms("d", 0).status, 200);
    EXPECT_EQ(sms("e", 52).Error(), 429);
    Wait(3min);
    EXPECT_EQ(sms("e", 52).status, 200);
}

TEST_F(LoginTest, AnotherUserOfTheMachineIsAnotherClient) {
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can run a child as another user";
    constexpr auto kSms = "/v3/accounts/smscode/?phone_number=%2B33600000001";
    std::vector<std::string> requests(11, Raw("GET", kSms));
    requests.push_back(Raw("POST", "/v1/accounts/authorization_code/", Json{{"email", kEmail}}.dump()));
    requests.insert(requests.end(), 5,
                    Raw("POST", kRequestToken, Json{{"email", kEmail}, {"password", "000000"}}.dump()));
    std::vector<int> expected(10, 200);
    expected.insert(expected.end(), {429, 200, 400, 400, 400, 400, 429});
    const auto statuses = StatusesAsUser(65534, service->Port(), requests);
    if (!statuses)
        GTEST_SKIP() << "this root cannot run a child as another user";
    EXPECT_EQ(*statuses, expected);

    EXPECT_EQ(Get(kSms).status, 200) << "the other user used up only its own share";
    EXPECT_EQ(Type(AskForMail().code).Parsed()["id"], account.id) << "and locked out only itself";
}

TEST_F(LoginTest, APhoneNeedsTheCodeAndTheTokenOfOneSms) {
    const std::string path = "/v3/accounts/account_with_phone_number/";
    const auto askForSms = [&] {
        Json form = Get("/v3/accounts/smscode/?phone_number=%2B86123").Parsed();
        form.update({{"phone_number", "+86123"},
                     {"verification_code", service->Outbox().back().code},
                     {"first_name", "Li"},
                     {"parental_consent", true}});
        return form;
    };
    const auto logIn = [&](const std::string& code, const std::string& smsToken) {
        return Get(path + "?phone_number=%2B86123&verification_code=" + code + "&verification_token=" + smsToken);
    };

    Json form = askForSms();
    EXPECT_EQ(logIn(form["verification_code"], form["verification_token"]).Error(), 153);
    const Json created = Post(path, form).Parsed();
    EXPECT_EQ(created["parental_consent"], true);
    EXPECT_EQ(Post(path, form).Error(), 0);

    form = askForSms();
    EXPECT_EQ(Post(path, form).Error(), 425);
    EXPECT_EQ(logIn(form["verification_code"], "").Error(), 0);
    EXPECT_EQ(logIn("", form["verification_token"]).Error(), 0);
    EXPECT_EQ(logIn(form["verification_code"], form["verification_token"]).Parsed()["id"], created["id"]);
}

TEST_F(LoginTest, ANumberIsOneInEveryFormAndWithItsCountrysCallingCode) {
    const std::string path = "/v3/accounts/account_with_phone_number/";
    const auto escaped = [](std::string number) {
        for (std::size_t at = number.find_first_of("+ "); at != std::string::npos; at = number.find_first_of("+ ", at))
            number.replace(at, 1, number[at] == '+' ? "%2B" : "%20");
        return number;
    };
    const auto sms = [&](const std::string& number) {
        Json form = Get("/v3/accounts/smscode/?phone_number=" + escaped(number)).Parsed();
        form.update({{"phone_number", number}, {"verification_code", service->Outbox().back().code}});
        return form;
    };
    const auto send = [&](const Json& form) {
        return Get(path + "?phone_number=" + escaped(form["phone_number"].get<std::string>()) +
                   "&verification_code=" + form["verification_code"].get<std::string>() +
                   "&verification_token=" + form["verification_token"].get<std::string>());
    };
    const auto logIn = [&](const std::string& number) { return send(sms(number)); };
    const auto signUp = [&](const std::string& number, const std::string& country) {
        Json form = sms(number);
        form.update({{"first_name", "Li"}, {"country", country}});
        return Post(path, form);
    };

    // An earlier version's account has no country: any calling code finds it, but its code goes to its own phone.
    const auto old = service->Seed({.email = "", .phoneNumber = "138 0000 0999"});
    for (const char* typed : {"138 0000 0999", "+86 138 0000 0999", "0086 13800000999", "+7 138 0000 0999"}) {
        EXPECT_EQ(logIn(typed).Parsed()["id"], old.id) << "stored as typed, " << typed;
        EXPECT_EQ(service->Outbox().back().to, "13800000999") << typed;
    }
    token = logIn("+7 138 0000 0999").Parsed()["access_token"];
    EXPECT_EQ(Get("/v3/accounts/" + std::to_string(old.id) + "/").Parsed()["phone_number"], "13800000999")
        << "in the one form, and not another country's";

    const Json created = signUp("138 0000 0312", "CN").Parsed();
    EXPECT_EQ(created["phone_number"], "13800000312") << "as typed, which the game compares";
    for (const char* typed : {"13800000312", "+86 138-0000-0312", "013800000312"})
        EXPECT_EQ(logIn(typed).Parsed()["id"], created["id"]) << typed;
    EXPECT_EQ(logIn("13800000312").Parsed()["phone_number"], "13800000312") << "still as typed at sign-up";
    EXPECT_EQ(signUp("+8613800000312", "CN").Error(), 425);

    // The wrong guesses of every form of the number count against its account, which gets ten SMS an hour.
    Wait(1h);
    const auto guess = [&](const std::string& number) {
        Json form = sms(number);
        form["verification_code"] = form["verification_code"] == "000000" ? "111111" : "000000";
        return send(form);
    };
    for (const char* typed : {"13800000312", "+86 138 0000 0312", "0086 138 0000 0312", "+86 13800000312"})
        EXPECT_EQ(guess(typed).Error(), 0) << typed;
    EXPECT_EQ(guess("138 0000 0312").Error(), 429);
    const auto sent = service->Outbox().size();
    for (const char* typed : {"13800000312", "+86 13800000312", "013800000312"})
        EXPECT_EQ(Get("/v3/accounts/smscode/?phone_number=" + escaped(typed)).Error(), 429) << typed;
    EXPECT_EQ(service->Outbox().size(), sent);

    const Json french = signUp("06 12 34 56 78", "FR").Parsed();
    for (const char* typed : {"+33 6 12 34 56 78", "6 12 34 56 78"})
        EXPECT_EQ(logIn(typed).Parsed()["id"], french["id"]) << typed;
    EXPECT_EQ(logIn("+86 612345678").Error(), 153) << "another country's code";
}

TEST_F(LoginTest, ARefreshTokenServesOnceAndAReplayEndsAllThatCameFromIt) {
    const Json first = Json::parse(account.loginReply);
    Wait(1h + 1s);
    EXPECT_EQ(Get(AccountPath("v3")).status, 200) << "sent in the token's last second";
    Wait(1min);
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5);

    const Json lost = Refresh(first).Parsed();
    Wait(5s);
    const Json second = Refresh(first).Parsed();
    const Json third = Refresh(second).Parsed();
    token = lost["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5) << "ended once the retry's pair was used";
    EXPECT_EQ(Refresh(lost).Error(), 24);

    token = second["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).status, 200) << "until its successor is used, for requests under way";
    token = third["access_token"];
    EXPECT_EQ(Get(AccountPath("v5") + "last_connection/").Parsed()["last_connection"], "2021-03-04T01:01:06+0000");
    token = second["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5);
    EXPECT_EQ(Refresh(first).Error(), 24) << "a late copy of the refresh that its repeat answered";
    token = third["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).status, 200) << "ends nothing";

    const Json otherDevice = Type(AskForMail().code).Parsed();
    Wait(16s);
    EXPECT_EQ(Refresh(first).Error(), 24) << "replayed";
    for (const Json& pair : {second, third}) {
        token = pair["access_token"];
        EXPECT_EQ(Get(AccountPath("v3")).Error(), 5);
        EXPECT_EQ(Refresh(pair).Error(), 24);
    }
    token = otherDevice["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);

    Restart();
    EXPECT_EQ(Refresh(first).Error(), 24);
    const Json fourth = Refresh(otherDevice).Parsed();
    token = fourth["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);
    EXPECT_EQ(Refresh(otherDevice).Error(), 24) << "no retry once the new pair is used";
    EXPECT_EQ(Get(AccountPath("v3")).status, 200) << "but the login goes on";
    Wait(16s);
    EXPECT_EQ(Refresh(otherDevice).Error(), 24);
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5);

    const Json fifth = Type(AskForMail().code).Parsed();
    Wait(std::chrono::days(366));
    EXPECT_EQ(Refresh(fifth).Error(), 24);
}

TEST_F(LoginTest, OnlyAQuickRepeatOfARefreshWithItsOwnPairGetsAPairInstead) {
    const Json device = Json::parse(account.loginReply);
    const Json unused = Refresh(device).Parsed();
    Wait(5s);
    Json copy = device;
    copy["access_token"] = std::string(64, '0');
    EXPECT_EQ(Refresh(copy).Error(), 24) << "the refresh token alone";
    EXPECT_EQ(Refresh(device).Error(), 24) << "the login has ended";
    token = unused["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5);

    // As a device whose reply was lost sends the old one again at once, and again while the replies go astray.
    const Json later = Type(AskForMail().code).Parsed();
    const Json lost = Refresh(later).Parsed();
    Wait(12s);
    const Json lostToo = Refresh(later).Parsed();
    Wait(12s);
    const Json instead = Refresh(later).Parsed();
    token = instead["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);
    for (const Json& pair : {lost, lostToo}) {
        token = pair["access_token"];
        EXPECT_EQ(Get(AccountPath("v3")).Error(), 5) << "ended when the pair of the last repeat was used";
    }
    EXPECT_EQ(Refresh(later).Error(), 24) << "once the new pair is used";

    // The first answer may be the one that reaches the device, though its repeat was answered before it was read.
    const Json twice = Type(AskForMail().code).Parsed();
    const Json first = Refresh(twice).Parsed();
    const Json repeat = Refresh(twice).Parsed();
    token = first["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);
    token = repeat["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5) << "once another pair of the same refresh is used";

    // A repeat that comes long after is a copy, though the new pair was never used.
    const Json kept = Type(AskForMail().code).Parsed();
    const Json unusedToo = Refresh(kept).Parsed();
    Wait(16s);
    EXPECT_EQ(Refresh(kept).Error(), 24) << "too late for a repeat";
    for (const Json& pair : {kept, unusedToo}) {
        token = pair["access_token"];
        EXPECT_EQ(Get(AccountPath("v3")).Error(), 5);
    }
}

TEST_F(LoginTest, AMintedTokenEndsWithItsLoginLastsAnHourAndMintsNothing) {
    const std::string mint = AccountPath("v3") + "privateAccessToken/";
    const Json first = Json::parse(account.loginReply);
    const std::string minted = Get(mint).Parsed()["access_token"];
    token = minted;
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);
    EXPECT_EQ(Get(mint).Error(), 2);
    EXPECT_EQ(Refresh({{"access_token", minted}, {"refresh_token", minted}}).Error(), 24);

    token = first["access_token"];
    const Json second = Refresh(first).Parsed();
    token = second["access_token"];
    EXPECT_EQ(Get(AccountPath("v3")).status, 200);
    Wait(16s);
    EXPECT_EQ(Refresh(first).Error(), 24) << "replayed";
    token = minted;
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5) << "ended with its login";

    token = Type(AskForMail().code).Parsed()["access_token"];
    token = Get(mint).Parsed()["access_token"];
    Wait(1h + 31s);
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5) << "no longer than an access token";
}

TEST_F(LoginTest, AParentCanTakeTheirDataAndLeave) {
    Post(ProfilePath("v1") + "brushings/", Brushing("2021-03-04T10:05:00+0100"));
    token = Get(AccountPath("v3") + "privateAccessToken/").Parsed()["access_token"];
    Get("/v2/accounts/get_my_data/");
    EXPECT_EQ(Open(service->Outbox().back().link).Parsed()["profiles"][0]["brushings"].size(), 1U);

    const Message mail = AskForMail();
    EXPECT_EQ(Send("DELETE", AccountPath("v3")).status, 200);
    EXPECT_EQ(Get(AccountPath("v3")).Error(), 5);
    EXPECT_NE(service->Seed().id, account.id);
    EXPECT_EQ(Post(kRequestToken, CodeOf(mail)).Error(), 153);
}

} // namespace
} // namespace Zorbel::Service
