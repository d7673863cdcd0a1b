#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

/// Prints a `name value unit` line for each figure. A benchmark's time is named after it and its unit, as in
/// rx_event_ns; each of its counters is a further figure, whose name ends in its unit in the same way.
class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s failed: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                failed_ = true;
                continue;
            }
            Print(run.run_name.function_name + "_" + benchmark::GetTimeUnitString(run.time_unit),
                  run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters)
                Print(name, counter.value);
        }
    }

    bool Failed() const { return failed_; }

private:
    static void Print(const std::string& name, double value) {
        std::printf("%s %.2f %s\n", name.c_str(), value, name.substr(name.rfind('_') + 1).c_str());
    }

    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Failed() ? 1 : 0;
}
