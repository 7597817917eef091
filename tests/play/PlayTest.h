#pragma once

#include "drive/Driver.h"
#include "game/Game.h"
#include "server/Accounts.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pimsy {

/// The whole game on a fresh data folder, with its local server, played by taps. A step that cannot be taken
/// throws, which fails the test and says what was on show instead.
///
///     seed([](server::Progress& zoo) { zoo.gold = 90000; });
///     startPlaying();
///     cutServer();
///     tap("pauseBtn0000");
class PlayTest : public testing::Test {
protected:
    PlayTest();

    // Starting and ending. Each start shuts down the run before it, and keeps the data folder.

    /// Up to the first frame of the splash.
    void launch();

    /// Through the splash and, if it is asked for, the consent, to a title that takes taps.
    void start();

    /// From the title to the game screen.
    void pressPlay();
    void startPlaying();
    void shutDown() { _driver.reset(); }

    // The server.

    /// Changes this device's account on the server, and makes it first if there is none.
    void seed(const std::function<void(server::Progress&)>& change);

    /// This device's account as the server has it now.
    [[nodiscard]] server::Account account() const;
    [[nodiscard]] server::Accounts accounts() const;

    /// For the rest of this run, or until it is restored. `driver().wire()` has more ways to misbehave.
    void cutServer() { driver().wire().state = Wire::State::Down; }
    void restoreServer() { driver().wire().state = Wire::State::Up; }

    // Playing.

    void step(int frames = 1) { driver().step(frames); }
    void wait(double seconds) { step(static_cast<int>(Clock::framesIn(seconds))); }
    void waitUntil(const std::function<bool()>& condition, double mostSeconds = 10);
    void waitFor(std::string_view frameOrText, double mostSeconds = 10);
    void tap(Point position) { driver().tap(position); }

    /// The middle of the topmost picture of that frame, or of that text.
    void tap(std::string_view frameOrText);

    // Looking.

    [[nodiscard]] bool shows(std::string_view frameOrText) { return driver().find(frameOrText).has_value(); }
    [[nodiscard]] nlohmann::json state();
    [[nodiscard]] CallLog& calls() { return driver().recorded().calls; }
    [[nodiscard]] Driver& driver();
    [[nodiscard]] Game& game();

    /// "NAME0000" in Korean and "NAME0002" in English: the unpressed picture of a button with words.
    [[nodiscard]] std::string worded(std::string_view button) const;

    TempFolder folder;
    Options options; ///< English, seed 1. Change them before a start.

    /// Runs at each start, before the game asks anything of the services.
    std::function<void(Driver&)> prepare;

    /// The `flag` of each request that has one, such as "load", since the last start.
    std::vector<std::string> requests;

private:
    [[noreturn]] void giveUp(const std::string& what);

    std::unique_ptr<Driver> _driver;
};

} // namespace pimsy
