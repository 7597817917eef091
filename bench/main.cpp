#include "Figures.h"
#include "core/Log.h"
#include "support/RealTime.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

/// Prints the runs as usual, and then each figure beside its target.
class TargetReporter final : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            _measured.insert(run.counters.begin(), run.counters.end());
    }

    void Finalize() override {
        fmt::print("\n{:<50} {:>9} {:>7}\n", "figure", "measured", "target");
        for (const Figure& figure : FIGURES)
            if (const auto found = _measured.find(figure.counter); found != _measured.end()) {
                const double value = found->second;
                fmt::print("{:<50} {:>9.3g} {:>7} {:<12} {}\n", figure.description, value, figure.target,
                           figure.unit, value <= figure.target ? "met" : "MISSED");
            }
    }

private:
    benchmark::UserCounters _measured;
};

} // namespace
} // namespace pimsy

// A missed target is no failure, since it may be the machine's. Being unable to measure is one.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    const pimsy::Variable graphics("LIBGL_ALWAYS_SOFTWARE", "1");
    const pimsy::Variable sound("SDL_AUDIODRIVER", "dummy");
    try {
        pimsy::TargetReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        pimsy::logLine(error.what());
        return EXIT_FAILURE;
    }
}
