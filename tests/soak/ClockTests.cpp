/*
 * Runs a long random mix of brushings, syncs, restarts, waits and clock changes against a service
 * that fails at random. After each round the account must still be signed in. At the end the
 * faults are cleared, and the service must hold as many brushings as were made, with a bounded
 * number of token refreshes.
 */
#include "core/progress/tests/ProgressFixture.h"
#include "platform/data/Json.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/recording/RecordBuilders.h"
#include "soak/Soak.h"

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;

/// A family whose phone shows the wrong time, now behind the service's clock and now ahead of it.
class SkewedClock : public ProgressFixture {
protected:
    // Failures are swallowed because the service is made to fail. The subscription belongs to
    // `working`, so clearing that drops whatever is still under way.
    void Begin(const rx::Observable<>& work) { work.CatchIgnore().Subscribe(working); }

    // The ID is the phone's time in whole seconds, so the time passed first keeps two brushings
    // from sharing one.
    void Brush() {
        frames.Pass(20s);
        const auto brushing = Vantrel::ProcessedBrushingBuilder()
                                  .WithPass(Vantrel::DetectionMouthZone16::UpIncExt, 5s)
                                  .WithID(clock.Now().toSecsSinceEpoch())
                                  .WithTimestamp(clock.Now());
        Begin(device.Get<Vantrel::IBrushingFacade>().SendBrushing(brushing, device.Get<Vantrel::IProfile>(),
                                                                  QString("zb")));
        // Counted whether or not the sending succeeds: a brushing that fails now must still reach
        // the service later.
        ++brushings;
    }

    // Only refreshes answered with 200 count; those that hit a fault are left out.
    std::size_t Refreshes() const {
        const auto refreshes = service.Requests("GET", "refresh_token/");
        return std::ranges::count_if(refreshes, [](const auto& refresh) { return refresh.status == 200; });
    }

    engine::Random random{SoakSeed()};
    std::size_t brushings = 0;
    rx::Lifetime working;
};

TEST_F(SkewedClock, NeitherSignsTheFamilyOutNorLosesABrushingNorRefreshesAtEveryRequest) {
    const auto account = device.SeedAndLogIn();
    service.FailRandomly(0.25, SoakSeed());
    const auto start = clock.Monotonic();
    int changes = 0; // Of the skew, restarts and long waits: each may cost a refresh or two.
    for (int round = SoakLength(100, 6000); round > 0; --round) {
        const int chance = random.Range(0, 20);
        // Of the values drawn, 0 and 1 move the clock, 2 waits long, 3 restarts, 4 to 9 brush and
        // the rest sync.
        if (chance < 2) {
            serviceAhead = std::chrono::minutes(random.Range(-180, 181));
            ++changes;
        } else if (chance < 3) {
            frames.Pass(random.Pick(std::array<rx::Duration, 3>{20min, 1h, 3h}));
            ++changes;
        } else if (chance < 4) {
            // Work under way is dropped first, so that none of it runs on across the restart.
            working.Clear();
            ASSERT_TRUE(device.Restart());
            ++changes;
        } else if (chance < 10) {
            Brush();
        } else {
            Begin(device.Get<ISyncService>().SyncAll());
        }
        frames.Step(random.Pick(std::array<rx::Duration, 4>{20ms, 50ms, 1s, 6s}));
        ASSERT_TRUE(device.Connection().CurrentAccount().Value()) << "signed out, " << round << " rounds from the end";
    }

    service.ClearFaults();
    frames.Step(30s);
    // Several rounds without faults let brushings left over from failed attempts arrive before
    // they are counted.
    for (int sync = 0; sync < 3; ++sync) {
        SyncAll(device);
        frames.Step(10s);
    }
    EXPECT_TRUE(device.Connection().CurrentAccount().Value());
    EXPECT_EQ(data::Json::parse(service.AccountData(account.id))["profiles"][0]["brushings"].size(), brushings);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(clock.Monotonic() - start).count();
    std::cout << "refreshes " << Refreshes() << " over " << hours << " hours and " << changes << " changes\n";
    // Two refreshes for each change, one for each full hour and two to spare: 10 changes in 30
    // hours allow 20 + 30 + 2 = 52. The hours come from the monotonic clock, which the skew does
    // not move.
    EXPECT_LE(Refreshes(), 2 * changes + hours + 2);
    ExpectNoSecrets(device.LogText(), service, device.DataFolder());
}

} // namespace
} // namespace Zorbel::Testing
