#include "backend/session/IAccountFacade.h"
#include "core/progress/tests/ProgressFixture.h"
#include "platform/data/Json.h"
#include "platform/engine/web/WebRequests.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/recording/RecordBuilders.h"
#include "soak/Soak.h"

#include <QScopeGuard>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;
using Vantrel::IBrushingFacade;

/// Spoils some of the replies on their way in.
class MutatingWeb final : public engine::IWebRequests {
public:
    MutatingWeb(IWebRequests& web, engine::Random* random) : web_(web), random_(*random) {}

    rx::Observable<engine::WebResponse> Send(const engine::WebRequest& request) override {
        return web_.Send(request).Select([this](engine::WebResponse reply) {
            if (random_.Range(0, 3) == 0)
                reply.body = Mutate(reply.body, random_);
            return reply;
        });
    }

private:
    IWebRequests& web_;
    engine::Random& random_;
};

/// The progress that the service holds, with one value lost or below zero, as a reply that stores nothing.
std::optional<Service::Fault> SpoiltProgressReply(const Service::LocalService& service, qint64 accountId,
                                                  engine::Random& random) {
    data::Json reply = data::Json::parse(service.AccountData(accountId))["profiles"][0]["progress"];
    if (!reply.is_object())
        return std::nullopt;
    std::vector<data::Json*> values{&reply["data"], &reply["last_modified"]};
    const std::function<void(data::Json&)> collect = [&](data::Json& json) {
        for (data::Json& inner : json) {
            if (inner.is_structured())
                collect(inner);
            else if (!inner.is_null())
                values.push_back(&inner);
        }
    };
    collect(reply["data"]);
    data::Json& spoilt = *random.Pick(values);
    spoilt = spoilt.is_number() && random.Range(0, 2) ? data::Json(-random.Range(1, 100)) : data::Json();
    return Service::Fault{.method = random.Range(0, 2) ? "GET" : "POST",
                          .target = "client_game_progress",
                          .status = 200,
                          .body = reply.dump()};
}

class Sync : public ProgressFixture {
protected:
    static Vantrel::IProfile& ChildOn(Device& any) { return any.Get<Vantrel::IProfile>(); }

    /// Like the game, it does not wait for the outcome.
    void Begin(const rx::Observable<>& work) { work.CatchIgnore().Subscribe(working); }

    void Brush(Device& any) {
        // Less than the service's grace for a token that runs out while a request is under way, which it may be.
        frames.Pass(20s);
        const auto brushing = Vantrel::ProcessedBrushingBuilder()
                                  .WithPass(Vantrel::DetectionMouthZone16::UpIncExt, 5s)
                                  .WithID(clock.Now().toSecsSinceEpoch())
                                  .WithTimestamp(clock.Now());
        Begin(any.Get<IBrushingFacade>().SendBrushing(brushing, ChildOn(any), QString("zb")));
        ++brushings;
    }

    /// Earns something that no merge may drop.
    void Earn(Device& any) {
        ReactiveGameProgress& progress = ProgressOn(any);
        const QString name = QString::number(earned.unlockedMasks.size());
        const QString world = random.Pick(std::array{"Bathroom", "Jungle", "Space"});
        progress.AddDiamonds(10); // A spoilt reply may have brought the largest count.
        progress.unlockedMasks.Add(name);
        progress.shopUnlockedJaws.Add(name);
        earned.unlockedMasks.push_back(name);

        WorldProgress stars = progress.progression.Find(world) ? *progress.progression.Find(world) : WorldProgress();
        stars.levels.push_back({.stars = 3});
        progress.progression.Set(world, stars);
        mostStars[world] = std::max(mostStars[world], stars.Stars());
    }

    /// How many of the masks and worlds' stars that were earned `progress` lacks.
    std::size_t Missing(const GameProgress& progress) const {
        std::size_t missing = 0;
        for (const QString& mask : earned.unlockedMasks)
            missing += !std::ranges::count(progress.unlockedMasks, mask) ||
                       !std::ranges::count(progress.shopUnlockedJaws, mask);
        for (const auto& [world, stars] : mostStars) {
            const WorldProgress* found = progress.progression.Find(world);
            missing += (found ? found->Stars() : 0) < stars;
        }
        return missing;
    }

    engine::Random random{SoakSeed()};
    GameProgress earned;
    std::map<QString, int> mostStars;
    std::size_t brushings = 0;
    rx::Lifetime working;
};

/// The ways in which the soak spoils the exchanges, each of which can be switched on alone.
enum Faults : unsigned {
    kFailures = 1,       ///< Error replies and cut connections, for a quarter of all requests.
    kStalls = 2,         ///< A request that is never answered.
    kRestarts = 4,       ///< The app is killed and started again.
    kOffline = 8,        ///< The service is down during a sync.
    kSpoiltReplies = 16, ///< A progress reply that has lost a value or holds one below zero, and stores nothing.
    kLateUploads = 32,   ///< A progress upload that is never answered, and stored after the device's next one.
    kAllFaults = 63,
};

struct Soaking {
    const char* name;
    unsigned faults;
    bool twoDevicesPlay; ///< Else only the phone plays, and the tablet only syncs at the end.
};

const Soaking kSoakings[] = {
    {"Failures", kFailures, true},
    {"Stalls", kStalls, true},
    {"Restarts", kRestarts, true},
    {"Offline", kOffline, true},
    {"SpoiltReplies", kSpoiltReplies, true},
    {"OwnLateUploads", kLateUploads, false},
    {"LateUploadsOfTwoDevices", kLateUploads, true},
    {"AllFaults", kAllFaults, true},
};

class SyncUnder : public Sync, public testing::WithParamInterface<Soaking> {};

INSTANTIATE_TEST_SUITE_P(Faults, SyncUnder, testing::ValuesIn(kSoakings),
                         [](const testing::TestParamInfo<Soaking>& info) { return info.param.name; });

TEST_P(SyncUnder, TwoDevicesLoseNothingAndCountNothingTwice) {
    const Soaking& soaking = GetParam();
    const auto on = [&soaking](Faults fault) { return (soaking.faults & fault) != 0; };
    const auto account = device.SeedAndLogIn();
    Device tablet(*this, GameProgressInstaller);
    tablet.LogIn(account.id);
    // tools/soak adds these up over the seeds, and shows them for each, whether it passed or not.
    const auto report = qScopeGuard([&] {
        const int earnedDiamonds = 10 * static_cast<int>(earned.unlockedMasks.size());
        const auto kept = [](Device& any) {
            try {
                return std::optional(ProgressOn(any).ToGameProgress());
            } catch (const std::exception&) {
                return std::optional<GameProgress>();
            }
        };
        const std::optional<GameProgress> phone = kept(device);
        const int keptDiamonds = phone ? phone->diamonds : 0;
        std::cout << "soak cost " << soaking.name << ": earned " << earnedDiamonds << " diamonds, kept " << keptDiamonds
                  << ", lost " << (phone ? Missing(*phone) : earned.unlockedMasks.size()) << " masks and worlds\n";
    });
    if (on(kFailures))
        service.FailRandomly(0.25, SoakSeed());

    for (int round = SoakLength(150, 8000); round > 0; --round) {
        Device& any = soaking.twoDevicesPlay && random.Range(0, 2) ? tablet : device;
        const int chance = random.Range(0, 22);
        if (chance == 20 && on(kSpoiltReplies)) {
            if (const auto fault = SpoiltProgressReply(service, account.id, random))
                service.FailNext(*fault);
        } else if (chance == 21 && on(kLateUploads)) {
            service.FailNext(
                {.method = "POST", .target = "client_game_progress", .kind = Service::Fault::Kind::StoreLate});
        } else if (chance < 2 && on(kRestarts)) {
            working.Clear();
            ASSERT_TRUE(any.Restart());
        } else if (chance == 2 && on(kStalls)) {
            service.FailNext({.kind = Service::Fault::Kind::Stall});
        } else if (chance == 3 && on(kOffline)) {
            service.Stop();
            Begin(any.Get<ISyncService>().SyncAll());
            frames.Step(6s);
            service.Start();
        } else if (chance >= 4 && chance < 9) {
            Brush(any);
        } else if (chance >= 9 && chance < 14) {
            Earn(any);
        } else {
            Begin(any.Get<ISyncService>().SyncAll());
        }
        frames.Step(random.Pick(std::array<rx::Duration, 4>{20ms, 50ms, 1s, 6s}));
    }

    service.ClearFaults();
    frames.Step(30s);
    for (Device* any : {&device, &tablet, &device, &tablet, &device}) {
        SyncAll(*any);
        frames.Step(10s);
    }
    EXPECT_EQ(data::Json::parse(service.AccountData(account.id))["profiles"][0]["brushings"].size(), brushings);
    // Whatever either device earned arrives on both, once.
    for (Device* any : {&device, &tablet}) {
        const GameProgress progress = ProgressOn(*any).ToGameProgress();
        EXPECT_EQ(Missing(progress), 0u) << (any == &device ? "phone" : "tablet");
        EXPECT_EQ(progress.diamonds, 10 * static_cast<int>(earned.unlockedMasks.size())) << "none lost, none twice";
        ExpectNoSecrets(any->LogText(), service, any->DataFolder());
    }
}

TEST_F(Sync, SpoiltRepliesAreErrorsAndNeverCrash) {
    const rx::ErrorSink errorsAreExpected([](const rx::Error&) {});
    const auto account = device.SeedAndLogIn();
    Device tablet(*this, [this](di::Container& container) {
        container.Decorate<engine::IWebRequests, MutatingWeb>(&random);
        GameProgressInstaller(container);
    });
    for (int round = SoakLength(40, 4000); round > 0; --round) {
        Earn(device);
        Brush(device);
        SyncAll(device);
        try {
            if (!tablet.Restart())
                tablet.LogIn(account.id);
            SyncAll(tablet);
            Await(tablet.Get<IBrushingFacade>().CurrentStreakForProfile(ChildOn(tablet)));
            ProgressOn(tablet).ToGameProgress();
        } catch (const std::exception&) {
        }
        if (const auto account = tablet.Connection().CurrentAccount().Value(); account && round % 3 == 0)
            account->Logout();
    }
}

TEST_F(Sync, AFullDiskIsReportedAndEarlierDataStays) {
    device.SeedAndLogIn();
    device.SetOnline(false);
    ProgressOn(device).diamonds.Set(70);
    Brush(device);

    QString reported;
    {
        const rx::ErrorSink sink([&](const rx::Error& error) { reported += rx::Describe(error).c_str(); });
        const qsizetype logged = device.LogText().size();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        ProgressOn(device).diamonds.Set(90);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
        reported += device.LogText().mid(logged);
    }
    EXPECT_THAT(reported.toStdString(), testing::HasSubstr("disk"));

    ASSERT_TRUE(device.Restart());
    EXPECT_EQ(ProgressOn(device).diamonds.Value(), 70);
    EXPECT_EQ(device.Get<IBrushingFacade>().BrushingsForProfile(ChildOn(device)).size(), 1u);
}

} // namespace
} // namespace Zorbel::Testing
