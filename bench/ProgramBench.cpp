// The program as a player starts it, in a real window.

#include "BusiestGame.h"
#include "Figures.h"
#include "Measures.h"
#include "Tour.h"

#include <fmt/core.h>

#include <csignal>

namespace pimsy {
namespace {

using namespace std::chrono_literals;

/// The game's process, in a window that fills the display.
class RunningGame {
public:
    explicit RunningGame(const TempFolder& folder)
        : _process(runInShell(fmt::format("'{}' --data-dir '{}' --size {}x{} --locale en-US --seed 1",
                                          GAME_PROGRAM, folder.path().string(), LARGE_WINDOW.width,
                                          LARGE_WINDOW.height))) {}
    ~RunningGame() { _process.stop(SIGTERM); }

    [[nodiscard]] pid_t id() const { return _process.id(); }

    /// Lets it run for this long, and gives its use of the processor meanwhile, in percent of a core.
    [[nodiscard]] double loadOver(std::chrono::seconds time) const {
        const Stopwatch watch;
        const double before = cpuSeconds(id());
        std::this_thread::sleep_for(time);
        return 100 * (cpuSeconds(id()) - before) / watch.seconds();
    }

private:
    Process _process;
};

/// The median of the launches.
void launch(benchmark::State& state) {
    const TempFolder folder;
    const Tour tour(busiestZooIn(folder));
    Samples launches;
    for (auto _ : state) {
        const VirtualDisplay display(LARGE_WINDOW);
        const Stopwatch watch;
        const RunningGame game(folder);
        tour.awaitTitle(display);
        launches.push_back(watch.seconds());
        state.SetIterationTime(launches.back());
    }
    LAUNCH.report(state, percentile(launches, 50));
}
BENCHMARK(launch)->Iterations(5)->UseManualTime()->Unit(benchmark::kSecond);

/// The title in a focused window, once it has come to rest: the game still ticks, but has nothing to draw.
void stillTitle(benchmark::State& state) {
    const TempFolder folder;
    const Tour tour(busiestZooIn(folder));
    const VirtualDisplay display(LARGE_WINDOW);
    for (auto _ : state) {
        const RunningGame game(folder);
        tour.awaitTitle(display);
        display.xdotool("windowfocus --sync %1 sleep 2");
        STILL_CPU.report(state, game.loadOver(10s));
    }
}
BENCHMARK(stillTitle)->Iterations(1)->Unit(benchmark::kSecond);

/// The title, the menus, a stretch of play, and then a while in the background.
void sitting(benchmark::State& state) {
    const TempFolder folder;
    const Tour tour(busiestZooIn(folder));
    const VirtualDisplay display(LARGE_WINDOW);
    for (auto _ : state) {
        const RunningGame game(folder);
        tour.walk(display);
        state.counters["CPU % in play"] = game.loadOver(15s);
        // The pause page is drawn for a moment before the game comes to rest.
        display.xdotool("search --maxdepth 0 --name '' windowfocus %1 sleep 3");
        UNFOCUSED_CPU.report(state, game.loadOver(5s));
        PEAK_MEMORY.report(state, peakMegabytes(game.id()));
    }
}
BENCHMARK(sitting)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace pimsy
