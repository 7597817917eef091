/*
 * Plays run after run on one data folder until the frames are used up, so each run starts from
 * what the last one left. A Run joins a MoodyServer to a Driver and mixes mischief, when the
 * server may draw faults, with guided spells, when it draws none. Both advance through step(),
 * which counts the frames, looks at the scene every few frames and notices a quit. RunOver ends a
 * run quietly, while another exception goes on to the caller with the frame and the scene added.
 */
#include "monkey/Monkey.h"

#include "drive/Reports.h"
#include "engine/render/Batcher.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InGame.h"
#include "monkey/Chance.h"
#include "monkey/Guide.h"
#include "monkey/Mischief.h"
#include "monkey/MoodyServer.h"
#include "monkey/Sight.h"
#include "monkey/World.h"
#include "platform/Storage.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pimsy::monkey {
namespace {

constexpr std::int64_t FIRST_DATE = 1'700'000'000;
// Runs start 0, 10, 20 and 30 hours after the first date, so a new day begins every two or three
// runs.
constexpr int SECONDS_BETWEEN_RUNS = 10 * 3600;

// In frames.
constexpr int LOOK_PERIOD = 5;
constexpr int GUIDE_PERIOD = 10;
constexpr int LONGEST_MISCHIEF = 60 * FRAME_RATE;
constexpr int TIME_TO_REACH_THE_ZOO = 45 * FRAME_RATE; ///< A few time-outs may still be running.
constexpr int TIME_TO_CLOSE_A_DAY = 600 * FRAME_RATE;

/// The game has quit by itself, or is at a dead end where it is meant to be.
struct RunOver {};

/// One run of the game, from its splash to its end.
class Run {
public:
    Run(const Options& options, std::int64_t now, Random& random, Tally& tally, int& frames)
        : _random(random), _tally(tally), _frames(frames),
          _server(options.serverDir(), options.seed, now, tally),
          _driver(options, [this](Driver& starting) { _server.answerOn(starting.wire()); }) {}

    // lastFrame is compared only between spells, so the last spell runs to its end and may go past
    // it.
    void play(int lastFrame) {
        try {
            // Half of the runs are guided to the zoo first. In the others the mischief already
            // meets the start-up.
            if (_random.chance(0.5))
                reachOwnZoo();
            while (_frames < lastFrame && !_random.chance(0.05)) {
                makeMischief();
                if (_random.chance(0.5))
                    continue;
                reachOwnZoo();
                if (_random.chance(_diligence))
                    closeDay();
            }
        } catch (const RunOver&) {
        } catch (const std::exception& fault) {
            throw std::runtime_error(fmt::format("frame {}: {}\n{}", _frames, fault.what(), describeScene()));
        }
    }

private:
    void makeMischief() {
        // Two of the six entries are 0, so a third of the spells have no faults, while one spell
        // in six draws a fault for each request.
        _server.faultChance = anyOf(std::array{0.0, 0.0, 0.15, 0.15, 0.4, 1.0}, _random);
        _server.longestLag = anyOf(std::array{0, 5, 60}, _random);
        _driver.recorded().ads.interstitialReady = _random.chance(0.5);
        // It lives only in this call, so its fingers are up and the focus is back before a guided
        // spell begins.
        Mischief mischief(_driver, _random, _tally, anyOf(std::array{0.03, 0.15, 0.15, 0.6}, _random));
        for (int left = _random.below(LONGEST_MISCHIEF); left > 0; --left) {
            mischief.act();
            step();
        }
    }

    void reachOwnZoo() {
        if (guideUntil([this] { return inOwnZoo(_driver); }, TIME_TO_REACH_THE_ZOO))
            return checkCalm();
        // A popup left standing is always a fault. Otherwise the failure is excused only if this
        // run never saw the zoo and the server spoilt a start-up request.
        if (!popups().empty())
            throw std::runtime_error("a popup cannot be left");
        if (_everInZoo || !_server.spoiltStartUp())
            throw std::runtime_error("the zoo cannot be reached");
        ++_tally["run ends"]["failed start-up"];
        throw RunOver();
    }

    /// Nothing of the mischief may be left over.
    void checkCalm() {
        InGame& zoo = _driver.main().game()->inGame();
        const SoundMgr& sound = SoundMgr::getInstance();
        const bool shopping = zoo.gameState() == GAME_SHOP;
        if (platform().preferences.get("ixoZoo", "value") != std::vector{sound.mvol(), sound.svol()})
            throw std::runtime_error("the sound is not as it was switched");
        if ((shopping || zoo.gameState() == GAME_PLAY) && _driver.find("Bgmask"))
            throw std::runtime_error("the ad strip covers the status bar");
        // agreedGold() is empty when the game may rightly differ from the server, and then nothing
        // is compared.
        if (const auto gold = _server.agreedGold(); shopping && gold && gold != zoo.economy().getGold())
            throw std::runtime_error(fmt::format("the server has {} gold", *gold));
    }

    void closeDay() {
        const InGame& zoo = _driver.main().game()->inGame();
        const auto guideTo = [&](GameState state, const char* fault) {
            if (!guideUntil([&] { return zoo.gameState() == state; }, TIME_TO_CLOSE_A_DAY))
                throw std::runtime_error(fault);
        };
        guideTo(GAME_OVER_READY, "the day does not close");
        // What follows a day's close is worth some mischief of its own.
        if (_random.chance(0.4))
            guideTo(GAME_SHOP, "the shop phase does not come");
    }

    bool guideUntil(const std::function<bool()>& reached, int mostFrames) {
        // This stops new faults only. longestLag keeps its value from the last mischief, so
        // answers may still come late.
        _server.faultChance = 0;
        // Frame 0 is checked before any step, so a goal already reached costs no time. After that
        // the goal and the guide get their turn every tenth frame, while step() runs in each.
        for (int frame = 0; frame < mostFrames; ++frame, step()) {
            if (frame % GUIDE_PERIOD != 0)
                continue;
            if (reached())
                return true;
            guide(_driver);
            if (_busyKeeper)
                keepBusy(_driver, _random);
        }
        return false;
    }

    void step() {
        _driver.step();
        if (++_frames % LOOK_PERIOD == 0)
            look();
        for (const Call& call : _driver.recorded().calls.take()) {
            if (call.kind == "quit") {
                ++_tally["run ends"]["quit"];
                // Passes through all callers up to play(), and destroys a Mischief on the way, if
                // there is one.
                throw RunOver();
            }
            _adShown |= call.kind == "ad" && call.details.at("call") == "showInterstitial";
        }
        if (_adShown && _random.chance(0.05)) {
            _adShown = false;
            ++_tally["events"]["full-screen ad"];
            _driver.recorded().ads.events.emit(AdEvent::InterstitialDismissed);
        }
    }

    /// Builds the frame's batches, and counts what has come into view since the last look.
    void look() {
        // Nothing here reads the batches. Building them runs the render code on this scene, so
        // that an exception there ends the run too.
        _batcher.build(engine());
        Game* const game = _driver.main().game();
        if (!game)
            return;
        std::set<std::pair<std::string, std::string>> inView;
        const auto see = [&inView](const char* heading, std::string_view name, bool shown = true) {
            if (shown && !name.empty())
                inView.emplace(heading, name);
        };
        const InGame& zoo = game->inGame();
        see("screens", game->screenName());
        see("messages", game->message());
        for (const std::string& popup : popups())
            see("popups", popup);
        if (game->screen() == Game::Screen::Game) {
            _everInZoo = true;
            see("events", "day opened", zoo.gameState() == GAME_PLAY);
            see("events", "day closed", zoo.gameState() == GAME_OVER_READY);
            see("events", "tutorial", zoo.tutorialStep().has_value());
            see("events", "escape", !zoo.getEscapeFlag());
            see("events", "second or third zoo", zoo.currentZoo() > 0);
        }
        // Only what was absent at the last look counts, so a popup open for 100 frames counts
        // once, and again if it returns after a look without it.
        for (const auto& [heading, name] : inView)
            if (!_inView.contains({heading, name}))
                ++_tally[heading][name];
        _inView = std::move(inView);
    }

    std::string describeScene() {
        std::string text = "state: " + writeJson(reportState(_driver)) + "\npopups:";
        for (const std::string& popup : popups())
            text += " " + popup;
        return text;
    }

    Random& _random;
    Tally& _tally;
    int& _frames; ///< Of all runs.
    // Must stand above _driver: the driver's constructor is handed a callback that uses the
    // server, and members are built in this order and destroyed in reverse.
    MoodyServer _server;
    Driver _driver;
    Batcher _batcher;
    std::set<std::pair<std::string, std::string>> _inView;
    double _diligence = anyOf(std::array{0.05, 0.2, 0.9}, _random); ///< The chance to see a day through.
    bool _busyKeeper = _random.chance(0.6);
    bool _adShown = false;
    bool _everInZoo = false;
};

} // namespace

Tally run(std::uint64_t seed, int frames) {
    const TempFolder folder;
    Options options{.dataDir = folder.path(), .gameHost = "http://moody.invalid"};
    Random random(seed);
    populate(options, random);

    Tally tally;
    // Both counters are held by reference while other headings are added, so Tally has to keep its
    // elements in place, as std::map does.
    int& played = tally["played"]["frames"];
    for (int& runs = tally["played"]["runs"]; played < frames; ++runs) {
        if (random.chance(0.6))
            endow(options, random);
        options.locale = random.chance(0.5) ? "en-US" : "ko-KR";
        options.seed = random.below(1 << 30);
        // The Run is a temporary, gone before the next turn changes the folder. play() takes the
        // total for all runs, because they share the `played` counter.
        Run(options, FIRST_DATE + std::int64_t{runs} * SECONDS_BETWEEN_RUNS, random, tally, played)
            .play(frames);
    }
    return tally;
}

} // namespace pimsy::monkey
