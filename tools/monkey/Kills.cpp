/*
 * Checks by repeated kills that an answered save outlasts the death of its process. Each round
 * starts and kills two child processes on one data folder, then opens the same folder in this
 * process and compares the gold on show with the second child's log. Gold ties the steps together:
 * the child adds one for each save, so a difference in gold is a number of saves. The children
 * share no memory with the parent, hence the log in the folder.
 */
#include "monkey/Kills.h"

#include "game/Game.h"
#include "game/Main.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InGame.h"
#include "monkey/Guide.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace pimsy::monkey {
namespace {

using Seconds = std::chrono::duration<double>;

/// A fresh folder now and then, so that first starts are killed as well.
constexpr int ROUNDS_A_FOLDER = 5;
constexpr int STARTING_GOLD = 10000;
constexpr Seconds GAME_START{3};
constexpr double PATIENCE_SECONDS = 30;

/// Runs the action in a child process and kills that after the time.
void killAfter(Seconds time, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        // An exception must not unwind the child's copy of the parent's stack, where destructors
        // would run for things the parent still uses. noexcept turns it into an abort, which the
        // parent then notices.
        [&action]() noexcept { action(); }();
        _exit(EXIT_FAILURE);
    }
    std::this_thread::sleep_for(time);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended by itself keeps its own status, since the signal then reaches only a
    // zombie.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the game ended before it was killed");
}

void startProgram(const std::filesystem::path& game, const Options& options) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(game.c_str(), game.c_str(), "--data-dir", options.dataDir.c_str(), "--size", "800x480", nullptr);
}

Economy& enterZoo(Driver& driver) {
    driver.wire().patience = PATIENCE_SECONDS;
    // A third of a second passes after each call of guide(), so 100 turns give the game about 33
    // seconds.
    for (int turns = 0; !inOwnZoo(driver); ++turns, driver.step(FRAME_RATE / 3)) {
        if (turns == 100)
            throw std::runtime_error("the game does not start again");
        guide(driver);
    }
    return driver.main().game()->inGame().economy();
}

/// Each save holds one gold more than the last, and is written to the log once it is answered.
void saveForEver(const Options& options, const std::filesystem::path& log) {
    Driver driver(options);
    Economy& economy = enterZoo(driver);
    std::ofstream answered(log);
    for (;;) {
        economy.setGold(economy.getGold() + 1);
        driver.main().game()->saveOp(economy.getGold() % 2, 1); // Keeps the files busy as well.
        ConnectMgr::getInstance().startConn(Request::Save, 0);
        if (!driver.stepUntil([] { return ConnectMgr::getInstance().getSaveFlag(); }, FRAME_RATE))
            throw std::runtime_error("a save failed");
        // endl flushes, so the number has left the process before the next save begins. SIGKILL
        // would lose whatever still lay in the stream's buffer.
        answered << economy.getGold() << std::endl;
    }
}

/// The last number of the log, if there is one.
std::optional<int> takeLastAnswered(const std::filesystem::path& log) {
    std::optional<int> last;
    std::ifstream file(log);
    for (int gold = 0; file >> gold;)
        last = gold;
    // Without this, a round whose child gets no save answered would read the number of an earlier
    // round.
    std::filesystem::remove(log);
    return last;
}

} // namespace

Tally killRepeatedly(const std::filesystem::path& game, std::uint64_t seed, int rounds) {
    Random random(seed);
    Tally tally;
    std::optional<TempFolder> folder;
    int gold = 0;
    Seconds driverStart{0.5};
    for (int round = 0; round < rounds; ++round) {
        if (round % ROUNDS_A_FOLDER == 0) {
            folder.emplace();
            gold = STARTING_GOLD;
        }
        const Options options{.dataDir = *folder / "data", .seed = seed};
        const std::filesystem::path log = *folder / "answered";
        killAfter(GAME_START * random.next(), [&] { startProgram(game, options); });
        // The time is drawn from 0 to four times the last measured start. After a start of 0.5
        // seconds that is up to 2, so about a quarter of the kills should fall into the start.
        killAfter(driverStart * 4 * random.next(), [&] { saveForEver(options, log); });
        const std::optional<int> answered = takeLastAnswered(log);
        ++tally["kills"]["the program, starting"];
        ++tally["kills"][answered ? "the driver, saving" : "the driver, starting"];
        // With gold at 10000 and 10007 as the last answer, this adds seven saves. The game may
        // then show 10007 or 10008.
        tally["saves"]["answered"] += answered.value_or(gold) - gold;

        const auto began = std::chrono::steady_clock::now();
        Driver driver(options);
        const int shown = enterZoo(driver).getGold();
        driverStart = std::chrono::steady_clock::now() - began;

        // The save in flight may have been stored without its answer getting through.
        const int unanswered = shown - answered.value_or(gold);
        if (unanswered != 0 && unanswered != 1)
            throw std::runtime_error(fmt::format("round {}: the game shows {} gold after a save of {}", round,
                                                 shown, answered.value_or(gold)));
        tally["saves"]["stored but not answered"] += unanswered;
        gold = shown;
    }
    return tally;
}

} // namespace pimsy::monkey
