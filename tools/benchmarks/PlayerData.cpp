/*
 * Measures what a long brushing history adds to starting the game and storing one more brushing.
 * History fills the player's database while the game is closed, then opens the game on it again
 * and again and keeps the quickest try. The benchmark does so for a short and a long history, and
 * reports the long time and its ratio to the short one.
 */
#include "backend/transport/database/PersistentTomebase.h"
#include "playerdata/brushings/BrushingRepository.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/recording/RecordBuilders.h"
#include "playerdata/recording/Zones.h"
#include "support/roads/Startup.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace Zorbel::Testing {
namespace {

using namespace std::chrono_literals;
using namespace Vantrel;

/// A device on which a child has brushed twice a day for a while.
class History {
public:
    explicit History(qint64 length) {
        const qint64 profileID = StartLoggedIn(player_).profileIds.front();
        player_.Close();
        for (const auto zone : DetectionMouthZone::ValidZones16())
            brushing_.WithPass(zone, 2s).WithPass(zone, 3s).WithPass(zone, 1s);
        PersistentTomebase database(player_.DataFolder() + "/AppDatabase.db");
        database.Transaction([&] {
            // Counting starts at 1 because the new brushing in StartAndSave takes remote ID 0.
            // Each number lies twelve hours further back, so number 5000 is 2500 days old.
            for (qint64 number = 1; number <= length; ++number)
                BrushingRepository(database).Save(At(player_.Clock().Now().addSecs(-number * 12 * 3600), number),
                                                  profileID);
        });
    }

    /// The least milliseconds, of several tries, to start, reach Home and store one more brushing.
    double StartAndSave() {
        double least = std::numeric_limits<double>::max();
        for (int attempt = 0; attempt < 7; ++attempt) {
            QElapsedTimer timer;
            timer.start();
            player_.Open();
            PassStartup(player_);
            benchmark::DoNotOptimize(player_.Resolve<IBrushingFacade>().SendBrushing(
                At(player_.Clock().Now(), 0), player_.Resolve<IProfile>(), QString("zb")));
            // The time is read before Close(), so shutting down is not in it. The least of the
            // tries is the one that other work on the machine disturbed least.
            least = std::min(least, static_cast<double>(timer.nsecsElapsed()) / 1e6);
            player_.Close();
        }
        return least;
    }

private:
    // The one builder serves all brushings, so each has the passes that the constructor gave it.
    // The ID is the time in seconds, which keeps rows twelve hours apart distinct.
    ProcessedBrushing At(const QDateTime& time, qint64 remoteID) {
        return brushing_.WithID(time.toSecsSinceEpoch()).WithRemoteID(remoteID).WithTimestamp(time);
    }

    Player player_;
    ProcessedBrushingBuilder brushing_;
};

void LongHistory(benchmark::State& state) {
    for (auto _ : state) {
        const double brief = History(50).StartAndSave();
        const double lengthy = History(5000).StartAndSave();
        state.SetIterationTime(lengthy / 1000);
        state.counters["history_ratio"] = lengthy / brief;
    }
}
BENCHMARK(LongHistory)
    ->Name("start_with_5000_brushings")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace
} // namespace Zorbel::Testing
