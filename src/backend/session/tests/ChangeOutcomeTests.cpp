#include "backend/session/IAccountFacade.h"
#include "backend/session/SignOutNotice.h"
#include "backend/transport/http/BackendExceptions.h"
#include "backend/transport/requests/Changes.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/progress/IExternalAppDataFacade.h"
#include "playerdata/recording/RecordBuilders.h"
#include "support/Device.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrlQuery>
#include <gmock/gmock.h>
#include <limits>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using Zorbel::Device;
using Zorbel::Service::Fault;

/// How the family makes one change, and what is then true of it on the backend and on the device.
struct Road {
    /// Picks the change out of the road's requests, for a `Fault`.
    std::string target;
    std::function<rx::Observable<>()> send;
    std::function<void()> check;
    /// What comes before the change, sent without a fault.
    std::function<void()> prepare = [] {};
    /// Whether the family starts logged in.
    bool loggedIn = true;
    /// How the same change is made again after a restart, when that is not `send`.
    std::function<rx::Observable<>()> again = {};
    /// How often the backend does it over both, when that is not once; none when the road's check says it. A login
    /// by SMS code needs the token of the SMS's reply, which the device keeps nowhere, so after a restart the family
    /// asks for a new code. A toothbrush or a brush head is dated at the tap: the same tap later sets the same values
    /// at a later time.
    std::optional<int> doneAfterRestart = 1;
};

class ChangeOutcomeTest : public Zorbel::DeviceTest {
protected:
    static std::string MethodName(HttpMethod method) {
        return std::array{"GET", "POST", "PUT", "DELETE"}.at(static_cast<std::size_t>(method));
    }

    /// Whether a request's path is one of the change's.
    static bool IsOf(const Change& change, const Zorbel::Service::ReceivedRequest& request) {
        QStringList pieces = QString(change.endpoint).split(QRegularExpression("@\\w+"));
        for (QString& piece : pieces)
            piece = QRegularExpression::escape(piece);
        const QString pattern = pieces.join("[^/]+");
        const QString path = QString::fromStdString(request.target).section('?', 0, 0);
        return request.method == MethodName(change.method) &&
               QRegularExpression('^' + pattern + '$').match(path).hasMatch();
    }

    /// A device on a fresh data folder, not logged in, and an account of its own with two children.
    struct Family {
        Family(ChangeOutcomeTest& lab, int number) : phone(lab) {
            const std::string digits = std::to_string(10 + number);
            email = "parent" + digits + "@example.org";
            phoneNumber = "+33 6 12 34 56 " + digits;
            const Zorbel::Service::AccountSeed seed{.email = email,
                                                    .phoneNumber = phoneNumber,
                                                    .parentalConsent = false,
                                                    .profiles = {{.name = "Mia"}, {.name = "Leo"}}};
            seeded = lab.service.Seed(seed);
        }

        IAccountConnectionService& Connection() { return phone.Connection(); }
        AccountPtr Account() { return Connection().CurrentAccount().Value(); }
        IProfileFacade& Profiles() { return *Connection().Profiles().Value(); }
        IProfile& Child(std::size_t index) { return *Profiles().Profiles().Items().at(index); }

        Device phone;
        std::string email;
        std::string phoneNumber;
        Zorbel::Service::SeededAccount seeded;
    };

    data::Json Backend(const Family& family) const { return data::Json::parse(service.AccountData(family.seeded.id)); }
    QString LastOf(const std::string& kind, const std::string& part) const {
        const auto outbox = service.Outbox();
        const auto last =
            std::ranges::find_if(outbox.rbegin(), outbox.rend(),
                                 [&](const Zorbel::Service::Message& message) { return message.kind == kind; });
        if (last == outbox.rend())
            return {};
        return QString::fromStdString(part == "code" ? last->code : last->link);
    }
    std::size_t Messages(const std::string& kind) const {
        return std::ranges::count(service.Outbox(), kind, &Zorbel::Service::Message::kind);
    }
    void ExpectLoggedInTo(Family& family, std::optional<qint64> id = {}) {
        const AccountPtr account = family.Account();
        ASSERT_TRUE(account);
        EXPECT_EQ(account->ID(), id.value_or(family.seeded.id));
        EXPECT_NO_THROW(Await(account->DownloadAccount()));
    }

    /// A brushing that ends a minute from now.
    ProcessedBrushing Brush() {
        clock.Advance(1min);
        const QDateTime end = QDateTime::fromSecsSinceEpoch(clock.Now().toSecsSinceEpoch());
        return ProcessedBrushingBuilder().WithID(end.toSecsSinceEpoch()).WithTimestamp(end).WithDuration(60);
    }

    /// Counts the messages of each kind sent so far, for `oneMore`.
    void CountMessages() {
        for (const char* kind : {"sms", "login", "consent", "data"})
            messagesBefore_[kind] = Messages(kind);
    }

    std::map<std::string, std::size_t> messagesBefore_;

    /// The road of each change, by what it does.
    std::map<std::string, Road> RoadsOf(Family& family) {
        Family* f = &family;
        const QString email = QString::fromStdString(f->email);
        const QString phone = QString::fromStdString(f->phoneNumber);
        const QString newEmail = "new." + email;
        const QString newPhone = "+33 6 12 34 57 " + phone.right(2);
        const auto oneMore = [this](const std::string& kind) {
            EXPECT_EQ(Messages(kind), messagesBefore_.at(kind) + 1) << kind << ": one message for one tap";
        };
        const auto children = [this, f] { return Backend(*f)["profiles"].size(); };
        return {
            {"sign up by e-mail",
             {"account_no_password",
              [=] { return f->Connection().CreateEmailAccount("Ada", newEmail, 7, "FR", false, {}, false).AsUnit(); },
              [=, this] {
                  ASSERT_TRUE(f->Account());
                  EXPECT_EQ(f->Account()->Email(), newEmail);
                  ExpectLoggedInTo(*f, f->Account()->ID());
              },
              [] {}, false}},
            {"send a login e-mail",
             {"authorization_code", [=] { return f->Connection().RequestMagicLink(email); },
              [=, this] {
                  oneMore("login");
                  EXPECT_NO_THROW(Await(f->Connection().LoginWithTemporaryPassword(email, LastOf("login", "code"))));
                  ExpectLoggedInTo(*f);
              },
              [] {}, false}},
            {"open a login link",
             {"validate_code",
              [=, this] {
                  auto& links = f->phone.Get<IPrivateAccountConnectionFacade>();
                  const QString code = LastOf("login", "link").section('/', -1);
                  return links.LoginWithExplicitMagicLink("https://example.org/?code=" + code).AsUnit();
              },
              [=, this] { ExpectLoggedInTo(*f); }, [=, this] { Await(f->Connection().RequestMagicLink(email)); },
              false}},
            {"log in with a link or a temporary password",
             {"request_token",
              [=, this] { return f->Connection().LoginWithTemporaryPassword(email, LastOf("login", "code")).AsUnit(); },
              [=, this] { ExpectLoggedInTo(*f); }, [=, this] { Await(f->Connection().RequestMagicLink(email)); },
              false}},
            {"send an SMS code",
             {"smscode", [=] { return f->Connection().RequestSMSCode(phone); },
              [=, this] {
                  oneMore("sms");
                  EXPECT_NO_THROW(Await(f->Connection().LoginWithSMSCode(phone, LastOf("sms", "code"))))
                      << "the code that came works";
                  ExpectLoggedInTo(*f);
              },
              [] {}, false}},
            {"log in with an SMS code",
             {"account_with_phone_number",
              [=, this] { return f->Connection().LoginWithSMSCode(phone, LastOf("sms", "code")).AsUnit(); },
              [=, this] { ExpectLoggedInTo(*f); }, [=, this] { Await(f->Connection().RequestSMSCode(phone)); }, false,
              [=, this] {
                  Await(f->Connection().RequestSMSCode(phone));
                  return f->Connection().LoginWithSMSCode(phone, LastOf("sms", "code")).AsUnit();
              },
              2}},
            {"sign up with an SMS code",
             {"account_with_phone_number",
              [=, this] {
                  return f->Connection().CreateSMSAccount("Ada", newPhone, LastOf("sms", "code"), "FR", {}).AsUnit();
              },
              [=, this] {
                  ASSERT_TRUE(f->Account());
                  EXPECT_NE(f->Account()->ID(), f->seeded.id);
                  ExpectLoggedInTo(*f, f->Account()->ID());
              },
              [=, this] { Await(f->Connection().RequestSMSCode(newPhone)); }, false,
              // The account was made: the login that the sign-up then offers takes it.
              [=, this] {
                  Await(f->Connection().RequestSMSCode(newPhone));
                  return f->Connection().LoginWithSMSCode(newPhone, LastOf("sms", "code")).AsUnit();
              }}},
            {"refresh the login",
             {"refresh_token", [=] { return f->Account()->DownloadAccount(); },
              [=, this] {
                  ExpectLoggedInTo(*f);
                  f->phone.Restart();
                  ExpectLoggedInTo(*f);
              },
              [=, this] { clock.Advance(2h); }}},
            {"delete the account",
             {"/v3/accounts/", [=] { return f->Account()->DeleteAccount(); },
              [=, this] {
                  EXPECT_ANY_THROW(service.AccountData(f->seeded.id)) << "the account is gone";
                  EXPECT_FALSE(f->Account()) << "and so is the login";
                  EXPECT_TRUE(QDir(f->phone.DataFolder()).entryList({"AppDatabase.db.kept-*"}).isEmpty())
                      << "nothing of a deleted account is kept";
                  EXPECT_FALSE(f->phone.Restart());
              },
              [] {}, true,
              // Nobody taps again: the next start's sync finds it out, and tells the family.
              [=] {
                  return f->Account()->FinishUnansweredDeletion().DoOnCompleted(
                      [=] { EXPECT_EQ(f->phone.Get<SignOutNotice>().Take(), SignOutNotice::Reason::AccountDeleted); });
              }}},
            {"send the consent e-mail",
             {"coppa_email", [=] { return f->Account()->RequestParentalConsentEmail(); }, [=] { oneMore("consent"); }}},
            {"send the account's data",
             {"get_my_data", [=] { return f->Account()->RequestUserData(); }, [=] { oneMore("data"); }}},
            {"add a child",
             {"/profiles/", [=] { return f->Profiles().CreateProfileForChild(ProfileName("Zoe"), {}).AsUnit(); },
              [=, this] {
                  EXPECT_EQ(children(), 3u);
                  EXPECT_EQ(f->Profiles().Profiles().Items().size(), 3u);
                  AwaitAll(f->Profiles().Synchronize());
                  EXPECT_EQ(f->Profiles().Profiles().Items().size(), 3u);
              }}},
            {"edit a child",
             {"/profiles/", [=] { return f->Profiles().EditProfile(f->Child(1), ProfileName("Zoe"), {}, 150, true); },
              [=, this] {
                  EXPECT_EQ(Backend(*f)["profiles"][1]["first_name"], "Zoe");
                  AwaitAll(f->Profiles().Synchronize());
                  EXPECT_EQ(f->Child(1).Name().Value(), "Zoe");
              }}},
            {"delete a child",
             {"/profiles/", [=] { return f->Profiles().DeleteProfile(f->Child(1)); },
              [=, this] {
                  EXPECT_EQ(children(), 1u);
                  AwaitAll(f->Profiles().Synchronize());
                  EXPECT_EQ(f->Profiles().Profiles().Items().size(), 1u);
              }}},
            {"choose a toothbrush",
             {"/v2/toothbrushes/",
              [=] { return f->Profiles().SetToothbrushModel(f->Child(0), ToothbrushModel::Pipso_Kids_ETB_Red); },
              [=, this] {
                  EXPECT_EQ(Backend(*f)["profiles"][0]["toothbrushes"].size(), 1u);
                  EXPECT_EQ(f->Child(0).BrushModel().Value(), ToothbrushModel::Pipso_Kids_ETB_Red);
              },
              [] {},
              true,
              {},
              std::nullopt}},
            {"start a brush head",
             {"brushhead",
              [=] { return f->Profiles().SetToothbrushModel(f->Child(0), ToothbrushModel::Pipso_Kids_ETB_Red); },
              [=] { EXPECT_EQ(f->Child(0).BrushModel().Value(), ToothbrushModel::Pipso_Kids_ETB_Red); },
              [] {},
              true,
              {},
              std::nullopt}},
            {"send the progress",
             {"client_game_progress",
              [=] {
                  auto& progress = *f->Connection().ExternalAppData().Value();
                  progress.SaveText(R"({"diamonds":7})", f->Child(0));
                  return progress.Synchronize();
              },
              [=, this] {
                  EXPECT_EQ(Backend(*f)["profiles"][0]["progress"]["data"]["diamonds"], 7);
                  const auto sent = service.Requests("POST", "client_game_progress").size();
                  AwaitAll(f->Connection().ExternalAppData().Value()->Synchronize());
                  EXPECT_EQ(service.Requests("POST", "client_game_progress").size(), sent) << "nothing more to send";
              },
              [] {}, true, [=] { return f->Connection().ExternalAppData().Value()->Synchronize(); }}},
            {"send a brushing",
             {"/brushings/",
              [=, this] {
                  return f->Connection().Brushings().Value()->SendBrushing(Brush(), f->Child(0), QString("zb"));
              },
              [=, this] {
                  EXPECT_EQ(Backend(*f)["profiles"][0]["brushings"].size(), 1u);
                  const auto sent = service.Requests("POST", "/brushings/").size();
                  AwaitAll(f->Connection().Brushings().Value()->UploadUnsynchronizedBrushings(
                      f->Profiles().Profiles().Items(), QString("zb")));
                  EXPECT_EQ(service.Requests("POST", "/brushings/").size(), sent) << "nothing more to send";
              },
              [] {}, true,
              [=] {
                  return f->Connection().Brushings().Value()->UploadUnsynchronizedBrushings(
                      f->Profiles().Profiles().Items(), QString("zb"));
              }}},
        };
    }

    /// The device keeps the change's key, but nothing of what the change carries: no code, token, password or
    /// address.
    void ExpectKeptWithoutWhatItCarries(const Family& family, const Change& change) const {
        const data::Json preferences = data::ReadJsonFile(family.phone.DataFolder() + "/preferences.json");
        const QString kept = QString::fromStdString(preferences.value("UnansweredChanges", std::string()));
        EXPECT_FALSE(kept.isEmpty()) << "the key is kept";
        for (const auto& request : service.Requests(MethodName(change.method))) {
            if (!IsOf(change, request))
                continue;
            QStringList carried;
            for (const auto& [name, value] : QUrlQuery(QUrl(QString::fromStdString(request.target))).queryItems())
                carried << value;
            const data::Json body =
                request.body.empty() ? data::Json() : data::ParseJson(QByteArray::fromStdString(request.body));
            for (auto field = body.begin(); body.is_object() && field != body.end(); ++field) {
                if (field->is_string())
                    carried << QString::fromStdString(field->get<std::string>());
            }
            for (const QString& value : carried)
                EXPECT_FALSE(value.size() >= 4 && kept.contains(value)) << value.toStdString();
        }
    }

    /// Makes every change that the game declares, once with its reply cut and once held past the time-out, each on
    /// a fresh device and account, the family logged in as its road wants and what comes before it done. `make` sends
    /// it with the fault, from a clean record of the requests.
    void Walk(const std::string& trace, const std::function<void(const Change&, Family&, Road&, Fault::Kind)>& make) {
        const std::pair<const char*, Fault::Kind> faults[] = {{"cut", Fault::Kind::CutAfterStoring},
                                                              {"held", Fault::Kind::Hold}};
        int number = 0;
        for (const Change& change : Changes()) {
            for (const auto& [name, kind] : faults) {
                Family family(*this, ++number);
                auto roads = RoadsOf(family);
                const auto road = roads.find(change.what);
                ASSERT_NE(road, roads.end()) << "no road sends the change to " << change.what;
                SCOPED_TRACE(std::string(change.what) + ", " + name + trace);
                if (road->second.loggedIn)
                    family.phone.LogIn(family.seeded.id);

                road->second.prepare();
                CountMessages();
                service.ClearRequests();
                make(change, family, road->second, kind);
                service.ClearFaults();
            }
        }
    }
};

/// Walks every change that the game declares. The service does each, and its reply is cut, or the request is held
/// until after the game's time-out and lands only then. Either way the game finds out from a copy sent with the same
/// key, and the backend does the change once.
TEST_F(ChangeOutcomeTest, EveryChangeIsMadeOnceAndKnownAsMadeWhenItsReplyIsCutOrLate) {
    Walk("", [this](const Change& change, Family&, Road& road, Fault::Kind kind) {
        service.FailNext({.method = MethodName(change.method), .target = road.target, .kind = kind});
        EXPECT_NO_THROW(Await(road.send().DefaultIfEmpty())) << "the family is told it was done";
        service.ReleaseHeld();
        frames.Step(1s);

        std::vector<Zorbel::Service::ReceivedRequest> copies;
        std::ranges::copy_if(service.Requests(MethodName(change.method), road.target), std::back_inserter(copies),
                             [&](const auto& request) { return IsOf(change, request); });
        EXPECT_GE(copies.size(), 2u) << "the road sends the change, and a copy";
        EXPECT_EQ(std::ranges::count(copies, true, &Zorbel::Service::ReceivedRequest::didWork), 1)
            << "the backend does it once";
        road.check();
    });
}

/// Walks every change again, now losing the reply of every copy: the family hears that there was no answer, then the
/// game is closed and started again, and the same change is made again (a deletion, by the next start's sync). It
/// carries the key that it had before the restart, so the backend still does it once, and the device and the family
/// end up with what the backend did.
TEST_F(ChangeOutcomeTest, EveryChangeWhoseRepliesAreAllLostIsTheSameChangeAfterARestart) {
    Walk(", then a restart", [this](const Change& change, Family& family, Road& road, Fault::Kind kind) {
        // Every copy, however many go: the tokens send a refresh five times over, every other change goes twice, and
        // Qt sends a GET once more by itself when its connection closes before it has read a reply.
        service.FailNext({.method = MethodName(change.method),
                          .target = road.target,
                          .kind = kind,
                          .times = std::numeric_limits<int>::max()});
        // Five refreshes held past the time-out take longer than a tap is awaited.
        rx::Error error;
        const auto sending = road.send().SubscribeCompleted([] {}, [&](const rx::Error& e) { error = e; });
        ASSERT_TRUE(frames.StepUntil([&] { return !sending.IsActive(); }, 2min));
        if (error)
            EXPECT_TRUE(WentUnanswered(error) || rx::ErrorAs<rx::TimeoutException>(error))
                << "the family hears that there was no answer, not " << rx::Describe(error);
        service.ReleaseHeld();
        frames.Step(1s);
        service.ClearFaults();
        ExpectKeptWithoutWhatItCarries(family, change);

        family.phone.Restart();
        const auto again = road.again ? road.again : road.send;
        EXPECT_NO_THROW(Await(again().DefaultIfEmpty())) << "the family is told it was done";
        frames.Step(1s);

        const auto done =
            std::ranges::count_if(service.Requests(MethodName(change.method), road.target),
                                  [&](const auto& request) { return request.didWork && IsOf(change, request); });
        if (road.doneAfterRestart)
            EXPECT_EQ(done, *road.doneAfterRestart) << "the backend does it once";
        road.check();
    });
}

/// A change answered while the disk refused to forget its key is forgotten once the disk takes a write again, so that
/// the same change made after a restart is a new one, not the first one's answer again.
TEST_F(ChangeOutcomeTest, AnAnswerThatTheDiskCouldNotKeepIsKeptOnceItTakesAWriteAgain) {
    Family family(*this, 0);
    auto& storage = family.phone.Get<engine::Storage>();
    const auto keptKey = [&] {
        const data::Json preferences = data::ReadJsonFile(family.phone.DataFolder() + "/preferences.json");
        return preferences.contains("UnansweredChanges");
    };
    // The key is written as the request leaves; forgetting it once the answer has come is refused.
    storage.RefuseFrom(2);
    Await(family.Connection().RequestMagicLink(QString::fromStdString(family.email)));
    frames.Step(1s);
    ASSERT_TRUE(keptKey()) << "the disk refused to forget the key";
    storage.Free();
    family.phone.Get<IPersistentKeyValueStorage>().SetString("Elsewhere", "a write that the disk takes",
                                                             host::Sync::Soon);
    frames.Step(1s);
    EXPECT_FALSE(keptKey());

    family.phone.Restart();
    Await(family.Connection().RequestMagicLink(QString::fromStdString(family.email)));
    EXPECT_EQ(std::ranges::count_if(service.Outbox(), [](const auto& message) { return message.kind == "login"; }), 2)
        << "the parent who asks again after the restart is sent a new e-mail";
}

/// A change whose copy goes unanswered too is not known: neither done nor failed. The same request sent later is
/// the same change, even after the first copy has landed.
TEST_F(ChangeOutcomeTest, AChangeThatStaysUnansweredIsNotKnownAndItsRepeatIsTheSameChange) {
    Family family(*this, 0);
    family.phone.LogIn(family.seeded.id);
    service.FailNext({.method = "POST", .target = "/profiles/", .kind = Fault::Kind::Hold, .times = 2});
    const auto add = [&] { return family.Profiles().CreateProfileForChild(ProfileName("Zoe"), {}); };
    EXPECT_THROW(Await(add()), OutcomeUnknownException);
    EXPECT_TRUE(WentUnanswered(std::make_exception_ptr(OutcomeUnknownException())));
    service.ReleaseHeld();

    EXPECT_EQ(Await(add())->Name().Value(), "Zoe");
    EXPECT_EQ(Backend(family)["profiles"].size(), 3u);
    EXPECT_EQ(family.Profiles().Profiles().Items().size(), 3u);

    Await(add());
    EXPECT_EQ(Backend(family)["profiles"].size(), 4u) << "once known, the same tap again is another child";
}

TEST(Changes, EachIsDeclaredOnceAndNoWriteGoesOutUndeclared) {
    for (const Change& change : Changes())
        EXPECT_EQ(ChangeOf(change.method, change.endpoint), &change) << change.what;
    EXPECT_THROW(ChangeOf(HttpMethod::POST, "/v1/somewhere/"), std::logic_error);
    EXPECT_EQ(ChangeOf(HttpMethod::GET, "/v1/somewhere/"), nullptr);
    EXPECT_TRUE(ChangeOf(HttpMethod::GET, "/v3/accounts/smscode/?phone_number=1"));
}

} // namespace
} // namespace Vantrel
