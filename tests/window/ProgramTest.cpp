/*
 * Runs the built programs as separate processes and judges them by their outcome, their output,
 * their files and what a virtual screen shows. The first test rehearses the way through the splash
 * with the driver, noting a picture and a button position per screen, then replays those positions
 * as mouse clicks on the real window. The other two look at starts that must be refused and at the
 * claim on a data folder. The waits poll with `eventually`, since a process does not tell the test
 * how far it has got.
 */
#include "desktop/files/Files.h"
#include "play/PlayTest.h"
#include "window/VirtualDisplay.h"

#include <fmt/core.h>

#include <csignal>
#include <fstream>

namespace pimsy {
namespace {

/// Whether nearly all of the screen's top left corner is that picture. The rest may be moving.
bool looksLike(const Bitmap& screen, const Bitmap& picture) {
    // Only green is compared, and a difference of up to 7 counts as alike. The picture sets the
    // loop bounds, so it must not be larger than the screen.
    std::size_t alike = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            alike += std::abs(screen.at(x, y).g - picture.at(x, y).g) < 8;
    // An 800 x 480 picture has 384000 pixels, so more than 326400 must be alike. An empty picture
    // is like nothing, as 0 is not above 0.
    return alike > picture.pixels.size() * 85 / 100;
}

/// Every file under the folder, with its bytes.
std::map<std::filesystem::path, std::string> filesIn(const std::filesystem::path& folder) {
    // Two such maps are equal only if the same paths hold the same bytes, which makes them
    // snapshots to compare.
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = readFile(entry.path()).value_or("unreadable");
    return files;
}

/// The program as a player starts it.
class ProgramTest : public PlayTest {
protected:
    Process run(const std::string& variables, const std::string& arguments,
                const std::string& program = GAME_PROGRAM) {
        // `env` takes both `NAME=value` and `-u NAME`. The arguments are not quoted here, so the
        // shell splits them and a path among them brings its own quotes.
        return runInShell(fmt::format("env {} '{}' {}", variables, program, arguments));
    }

    /// Waits for its end.
    static std::optional<bool> outcomeOf(Process& program) {
        // A program that does not end fails here with its output so far, and the result is then
        // empty.
        EXPECT_TRUE(eventually([&] { return program.outcome().has_value(); })) << program.output();
        return program.outcome();
    }

    const std::string dataDir = fmt::format("--data-dir '{}'", (folder / "real").string());
};

TEST_F(ProgramTest, GoesFromTheSplashIntoTheFirstDayWithNoSoundDeviceAndEndsCleanly) {
    // The driver rehearses it, to learn what each screen looks like and where to click.
    std::vector<std::pair<Bitmap, Point>> screens;
    launch();
    for (const char* button : {"termsOk0000", "playBtn0000"}) {
        wait(3);
        // Both are taken before the tap, which leads away from this screen.
        screens.emplace_back(driver().shot(), driver().find(button).value().bounds.centre());
        tap(button);
    }
    wait(3);
    // Without the first day reached, the pictures would be of the wrong screens.
    ASSERT_EQ(state()["gameState"], 1);
    const Bitmap firstDay = driver().shot();
    shutDown();

    // Must stand before the game starts, which finds the server through `DISPLAY`.
    const VirtualDisplay display;
    Process game =
        run("SDL_AUDIODRIVER=alsa AUDIODEV=absent", dataDir + " --size 800x480 --locale en-US --seed 1");
    // `looksLike` compares from the screen's corner and the clicks use the rehearsal's
    // coordinates, so the window has to sit at 0, 0.
    display.xdotool("windowmove %1 0 0");
    for (const auto& [picture, button] : screens) {
        ASSERT_TRUE(eventually([&] { return looksLike(display.screenshot(), picture); })) << game.output();
        // A button may be on show before it takes taps.
        ASSERT_TRUE(eventually([&] {
            // The pause gives the game time to react before the next screenshot. If the picture is
            // still there, the click is repeated.
            display.xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1 sleep 0.3", button.x, button.y));
            return !looksLike(display.screenshot(), picture);
        }));
    }
    EXPECT_TRUE(eventually([&] { return looksLike(display.screenshot(), firstDay); }));

    // The signal has to lead to an orderly end: a successful outcome, with the sound message as
    // the whole output.
    game.stop(SIGTERM);
    EXPECT_EQ(game.outcome(), true);
    EXPECT_EQ(game.output(), "pimsyland: there is no sound device, so the game is silent\n");
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    std::ofstream(folder / "file") << "in the way";
    // `env` handles `-u` before the assignments, so the second case can still name a display of
    // its own.
    const std::string bare = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    // Each row has variables, arguments and a text the message must contain. The last two rows
    // have no display either, yet must name the option or the folder.
    const std::array<std::string, 3> cases[] = {
        {bare, dataDir, "no display"},
        {bare + " DISPLAY=:4999", dataDir, "no display"},
        {bare, dataDir + " --size big", "--size"},
        {bare, fmt::format("--data-dir '{}'", (folder / "file").string()), "data folder"},
    };
    for (const auto& [variables, arguments, cause] : cases) {
        Process game = run(variables, arguments);
        ASSERT_TRUE(eventually([&] { return game.outcome().has_value(); }));
        EXPECT_EQ(game.outcome(), false);
        // The expression has to match the whole output, so a second line or a missing line end
        // fails.
        EXPECT_THAT(game.output(), testing::MatchesRegex("pimsyland: [^\n]*" + cause + "[^\n]*\n"));
    }
}

TEST_F(ProgramTest, ASecondGameOnTheSameDataFolderIsTurnedAwayUntilTheFirstEndsEvenByAKill) {
    const VirtualDisplay display;
    Process first = run("SDL_AUDIODRIVER=dummy", dataDir + " --size 800x480");
    // The sound switches are written once the scene is up; then it waits for the player's consent.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(folder / "real/ixoZoo.json"); }));
    // Taken while the first game waits, to show later that the programs turned away changed
    // nothing.
    const auto before = filesIn(folder / "real");

    const std::pair<const char*, const char*> programs[] = {{GAME_PROGRAM, "pimsyland"},
                                                            {DRIVE_PROGRAM, "pimsyland-drive"}};
    for (const auto& [program, name] : programs) {
        Process second = run("SDL_AUDIODRIVER=dummy", dataDir + " --size 800x480", program);
        EXPECT_EQ(outcomeOf(second), false) << name;
        EXPECT_EQ(second.output(),
                  fmt::format("{}: cannot use the data folder {}: another game is playing on it\n", name,
                              (folder / "real").string()));
    }
    // No outcome means that it is still running.
    EXPECT_EQ(first.outcome(), std::nullopt);
    EXPECT_EQ(filesIn(folder / "real"), before);

    // A killed process cannot tidy up, so its claim has to end with the process itself.
    first.stop(SIGKILL);
    ASSERT_TRUE(std::filesystem::exists(folder / "real/in-use")); // The file stays; its claim does not.
    Process next = run("", dataDir, DRIVE_PROGRAM);
    EXPECT_EQ(outcomeOf(next), true) << next.output();
}

} // namespace
} // namespace pimsy
