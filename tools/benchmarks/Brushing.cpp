#include "support/roads/Brushing.h"

#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "platform/engine/stage/Stage.h"
#include "support/roads/Startup.h"

#include <benchmark/benchmark.h>

namespace Zorbel::Testing {
namespace {

/// A child in a mask who has just begun to brush.
struct BrushingChild : Player {
    BrushingChild() : Player({.windowSize = {540, 1170}}) {
        StartLoggedIn(*this);
        const IWorldDescriptor& world = Resolve<GameContent>().FirstWorld();
        JumpTo(ZorbelNavigationScenes::Brushing,
               BrushingPayload({.world = world, .mask = world.MaskDescriptors().front()}));
        StartBrushing(*this);
    }
};

/// The seconds that `work` takes each time, in ascending order.
template <class Work>
std::vector<double> Times(int count, Work work) {
    std::vector<double> seconds;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(seconds);
    return seconds;
}

/// The median frame of a whole brushing, undrawn. Bindings, animations and the simulated child's moves are in it.
void Logic(benchmark::State& state) {
    BrushingChild child;
    for (auto _ : state) {
        const auto frames = Times(119 * 60, [&] { child.App().Loop().Step(); });
        state.SetIterationTime(frames[frames.size() / 2]);
        state.counters["brushing_logic_p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
    }
}
BENCHMARK(Logic)->Name("brushing_logic")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// The mean frame of two zones, drawn and read back from the renderer, which a window would not need.
void Drawing(benchmark::State& state) {
    BrushingChild child;
    auto& stage = child.Resolve<engine::Stage>();
    const auto frame = [&] {
        child.App().Loop().Step();
        benchmark::DoNotOptimize(stage.Capture());
    };
    Times(30, frame); // Shaders are compiled and drawings made at first sight.
    for (auto _ : state) {
        const auto frames = Times(15 * 60, frame);
        const double mean = std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
        state.SetIterationTime(mean);
        state.counters["brushing_fps"] = 1 / mean;
    }
}
BENCHMARK(Drawing)->Name("brushing_frame")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace Zorbel::Testing
