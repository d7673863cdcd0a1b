#include "backend/transport/database/IBackendDB.h"
#include "playerdata/brushings/BrushingRepository.h"
#include "playerdata/brushings/IBrushingFacade.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/recording/RecordBuilders.h"
#include "playerdata/recording/Zones.h"
#include "support/Device.h"

#include <benchmark/benchmark.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;

/// A device without network, on which a child has brushed twice a day for a while.
struct History {
    explicit History(qint64 length) {
        const qint64 profileID = device.SeedAndLogIn().profileIds.front();
        device.SetOnline(false);
        for (const auto zone : DetectionMouthZone::ValidZones16())
            brushing.WithPass(zone, 2s).WithPass(zone, 3s).WithPass(zone, 1s);
        const auto database = device.Database();
        database->Transaction([&] {
            for (qint64 number = 1; number <= length; ++number)
                BrushingRepository(*database).Save(Next(number), profileID);
        });
    }

    ProcessedBrushing Next(qint64 remoteID = 0) {
        lab.clock.Advance(12h);
        const QDateTime now = lab.clock.Now();
        return brushing.WithID(now.toSecsSinceEpoch()).WithRemoteID(remoteID).WithTimestamp(now);
    }
    IBrushingFacade& Brushings() { return *device.Connection().Brushings().Value(); }
    const ProfileList& Profiles() { return device.Connection().Profiles().Value()->Profiles(); }

    Zorbel::Lab lab;
    Zorbel::Device device{lab};
    ProcessedBrushingBuilder brushing;
};

void Start(benchmark::State& state) {
    History history(state.range());
    for (auto _ : state) {
        history.device.Restart();
        history.lab.Await(history.Brushings().UploadUnsynchronizedBrushings(history.Profiles().Items(), QString("zb")));
    }
}
BENCHMARK(Start)->Name("sdk_start_with_50_brushings")->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Start)->Name("sdk_start_with_5000_brushings")->Arg(5000)->Unit(benchmark::kMillisecond);

void Save(benchmark::State& state) {
    History history(state.range());
    const ProcessedBrushing brushing = history.Next(); // The same one each time, so that the history does not grow.
    for (auto _ : state)
        benchmark::DoNotOptimize(history.Brushings().SendBrushing(brushing, *history.Profiles()[0], QString("zb")));
}
BENCHMARK(Save)->Name("save_with_50_brushings")->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Name("save_with_5000_brushings")->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vantrel
