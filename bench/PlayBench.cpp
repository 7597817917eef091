// The game without its window, played by the scripted player.

#include "BusiestGame.h"
#include "Figures.h"
#include "Measures.h"
#include "engine/render/Batcher.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InGame.h"

#include <malloc.h>

namespace pimsy {
namespace {

/// Times every frame of play. The tick is timed together with its frame's tweens and clips.
void playDay(benchmark::State& state) {
    BusiestGame game;
    const InGame& zoo = game.driver.main().game()->inGame();
    Batcher batcher;
    Stopwatch frame;
    Samples ticks, work;
    Handles timing;
    timing += game.driver.frameBegins.connect([&] { frame = {}; });
    timing += game.driver.frameEnded.connect([&] {
        if (zoo.gameState() != GAME_PLAY)
            return;
        ticks.push_back(frame.milliseconds());
        benchmark::DoNotOptimize(batcher.build(engine()));
        work.push_back(frame.milliseconds());
    });
    for (auto _ : state)
        game.player.playDay();
    TICK.report(state, mean(ticks));
    FRAME_WORK.report(state, percentile(work, 99));
}
BENCHMARK(playDay)->Iterations(5)->Unit(benchmark::kMillisecond);

/// From the game's asking to its having read the answer.
void save(benchmark::State& state) {
    BusiestGame game;
    Economy& economy = game.driver.main().game()->inGame().economy();
    ConnectMgr& server = ConnectMgr::getInstance();
    Samples saves;
    for (auto _ : state) {
        economy.setGold(economy.getGold() + 1); // Or the database would have nothing to write.
        const Stopwatch saving;
        server.startConn(Request::Save, 0);
        if (!game.driver.stepUntil([&] { return server.getSaveFlag(); }, FRAME_RATE))
            throw std::runtime_error("a save was not answered");
        saves.push_back(saving.milliseconds());
    }
    SAVE.report(state, percentile(saves, 99));
}
BENCHMARK(save)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// With the shopping between the days, and a frame drawn now and then so that the renderer's memory counts.
void hundredDays(benchmark::State& state) {
    constexpr int FRAMES_TO_A_SHOT = 20 * FRAME_RATE;
    malloc_trim(0); // Memory that the other benchmarks have freed would hide growth.
    BusiestGame game;
    const Handle drawing = game.driver.frameEnded.connect([&] {
        if (engine().clock.frames() % FRAMES_TO_A_SHOT == 0)
            benchmark::DoNotOptimize(game.driver.shot());
    });
    const auto memoryAfter = [&](int days) {
        for (int day = 0; day < days; ++day) {
            game.player.goShopping();
            game.player.playDay();
            game.driver.recorded().calls.take();
        }
        return residentMegabytes(getpid());
    };
    for (auto _ : state) {
        const double onDayTen = memoryAfter(10);
        MEMORY_GROWTH.report(state, memoryAfter(90) - onDayTen);
    }
}
BENCHMARK(hundredDays)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace pimsy
