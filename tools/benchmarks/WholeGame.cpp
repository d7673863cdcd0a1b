#include "core/scenes/SceneNavigationPresenter.h"
#include "support/roads/HowTo.h"
#include "support/roads/MainRoad.h"
#include "support/roads/Onboarding.h"
#include "support/roads/Startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace Zorbel::Testing {
namespace {

/// A line of /proc/self/status, such as "VmRSS".
double Megabytes(const QByteArray& name) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section(name + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

/// Draws the Player's frames, as a window would: each of a scene change and of a warm-up, and every so many of the
/// others. A frame's time leaves out the harness's waits for the local service's replies, which the game does not make.
class Viewer {
public:
    Viewer(Player& player, int everySoMany) : player_(player), everySoMany_(everySoMany) {
        // The scene in view has arrived already: its first picture has a figure of its own.
        scene_ = player.Scene();
        sinceChange_ = kAftermath;
        frame_.start();
        waited_ = player.App().Loop().Waited();
        watching_ = player.App().Loop().EachLateFrame([this] { Draw(); });
    }

    struct Stall {
        /// The longest frame of the scene's arrival, and the drawing in it, in milliseconds.
        double frame = 0;
        double drawing = 0;
    };
    const std::map<QString, Stall>& Stalls() const { return stalls_; }
    /// The longest drawing of any frame, in milliseconds: what a scene first shows well after its arrival, such as the
    /// jaw once the face is found, is first drawn there.
    double LongestDrawing() const { return longestDrawing_; }
    /// The longest drawing of a frame in which a warm-up drew, in milliseconds.
    double LongestWarmUp() const { return longestWarmUp_; }

private:
    void Draw() {
        // A scene that comes without clouds is still making its first screen a few frames later.
        const bool isNew = std::exchange(scene_, player_.Scene()) != player_.Scene();
        sinceChange_ = isNew || player_.Resolve<SceneNavigationPresenter>().IsChanging() ? 0 : sinceChange_ + 1;
        auto& stage = player_.Resolve<engine::Stage>();
        const bool warmingUp = stage.IsWarmingUp();
        QElapsedTimer drawing;
        drawing.start();
        if (sinceChange_ < kAftermath || sinceChange_ % everySoMany_ == 0 || warmingUp)
            stage.Capture();
        const auto drawn = static_cast<double>(drawing.nsecsElapsed()) / 1e6;
        longestDrawing_ = std::max(longestDrawing_, drawn);
        if (warmingUp)
            longestWarmUp_ = std::max(longestWarmUp_, drawn);
        const auto waitedBefore = std::exchange(waited_, player_.App().Loop().Waited());
        if (sinceChange_ < kAftermath) {
            Stall& longest = stalls_[scene_];
            const auto frame = static_cast<double>(frame_.nsecsElapsed() - (waited_ - waitedBefore).count()) / 1e6;
            if (frame > longest.frame)
                longest = {frame, drawn};
        }
        frame_.start();
    }

    static constexpr int kAftermath = 5;

    Player& player_;
    int everySoMany_;
    QString scene_;
    int sinceChange_ = 0;
    QElapsedTimer frame_;
    std::chrono::nanoseconds waited_{};
    std::map<QString, Stall> stalls_;
    double longestDrawing_ = 0;
    double longestWarmUp_ = 0;
    rx::Subscription watching_;
};

/// Starts the real program and waits for Qt to report its first frame drawn. False if it drew none.
bool StartAndWaitForAPicture(const QString& dataFolder, QProcessEnvironment environment) {
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QCoreApplication::applicationDirPath() + "/zorbel", {"--data", dataFolder});
    for (QByteArray output; !output.contains("frame rendered"); output += game.readAll()) {
        if (!game.waitForReadyRead())
            return false;
    }
    game.kill();
    game.waitForFinished();
    return true;
}

/// From starting the real program to its first frame drawn. Warm, it starts once unmeasured with the caches that this
/// process was given; cold, each start has caches of its own, empty.
void FirstPicture(benchmark::State& state, bool cold) {
    Player owner;
    owner.Close();
    const auto environment = QProcessEnvironment::systemEnvironment();
    if (!cold && !StartAndWaitForAPicture(owner.DataFolder(), environment))
        return state.SkipWithError("The game drew nothing");
    for (auto _ : state) {
        state.PauseTiming();
        const QTemporaryDir caches;
        auto started = environment;
        if (cold)
            started.insert("XDG_CACHE_HOME", caches.path());
        state.ResumeTiming();
        const bool drawn = StartAndWaitForAPicture(owner.DataFolder(), started);
        state.PauseTiming();
        if (!drawn)
            return state.SkipWithError("The game drew nothing");
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(FirstPicture, warm, false)
    ->Name("first_picture")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(FirstPicture, cold, true)
    ->Name("first_picture_cold")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

/// A newcomer's way to the first reward. The process also holds the local service. Whether its shader caches are cold
/// is for tools/bench to say, before Qt starts; `suffix` names the figures of the cold run apart.
void MainRoad(benchmark::State& state, const std::string& suffix) {
    Player player;
    player.Wait(1);
    player.Resolve<engine::Stage>().Capture(); // The first picture has a figure of its own.
    const Viewer viewer(player, 30);
    for (auto _ : state) {
        SignUpBySms(player);
        WatchTheHowTo(player);
        PlayLevel(player, 1);
        double longest = 0;
        for (const auto& [scene, stall] : viewer.Stalls()) {
            const std::string name = scene.toStdString();
            longest = std::max(longest, state.counters["stall_entering_" + name + suffix + "_ms"].value = stall.frame);
            state.counters["stall_drawing_" + name + suffix + "_ms"] = stall.drawing;
        }
        state.SetIterationTime(longest / 1000);
        state.counters["longest_drawing" + suffix + "_ms"] = viewer.LongestDrawing();
        state.counters["longest_warm_up_drawing" + suffix + "_ms"] = viewer.LongestWarmUp();
    }
    state.counters["peak_memory" + suffix + "_mb"] = Megabytes("VmHWM");
}
BENCHMARK_CAPTURE(MainRoad, warm, std::string())
    ->Name("scene_stall")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(MainRoad, cold, std::string("_cold"))
    ->Name("scene_stall_cold")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

/// Fifty quick brushings, each by way of the map and the rewards.
void ManyBrushings(benchmark::State& state) {
    Player player({.preferences = {"QuickBrushingEnabled=1"}});
    StartAtHome(player);
    auto& loop = player.App().Loop();
    const auto drawing =
        rx::Interval(loop, std::chrono::seconds(2)).Subscribe([&] { player.Resolve<engine::Stage>().Capture(); });
    const auto memoryAfter = [&](int brushings) {
        for (int brushing = 0; brushing < brushings; ++brushing) {
            PlayLevel(player, 1);
            player.TakeLog();
            player.Backend().ClearRequests();
        }
        // Read with the renderer drawing, as a window's does every frame, whether or not it has just let go.
        player.Resolve<engine::Stage>().Capture();
        malloc_trim(0);
        return Megabytes("VmRSS");
    };
    for (auto _ : state) {
        const double afterFive = memoryAfter(5);
        state.counters["memory_growth_mb"] = memoryAfter(45) - afterFive;
    }
}
BENCHMARK(ManyBrushings)->Name("fifty_brushings")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace Zorbel::Testing
