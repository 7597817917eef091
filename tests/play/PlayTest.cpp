/*
 * Starts the game in a driver, leads it through the splash, consent and title, and turns waits and
 * taps into steps of that driver. `launch` replaces the driver, `start` builds on it, and
 * `startPlaying` goes on into the game. Waits are counted in frames of game time, and one that
 * runs out ends in `giveUp`, which throws with the state and the scene.
 */
#include "play/PlayTest.h"

#include "drive/Reports.h"
#include "drive/player/Seeding.h"
#include "game/Main.h"

namespace pimsy {
namespace {

/// A busy machine must not turn a slow answer into a time-out.
constexpr double PATIENCE_SECONDS = 30;

/// The title's entrance, and the start-up requests with it.
constexpr double TITLE_SECONDS = 2;

// The flag sits in JSON inside a form field: a `myObject` of {"info":{"flag":"load"}} gives
// "load". A request without that field gives nothing and is not noted.
std::optional<std::string> flagOf(const HttpRequest& request) {
    const auto field = std::ranges::find(request.form, "myObject", &FormField::name);
    return field == request.form.end() ? std::nullopt
                                       : textAt(member(parseJson(field->value), "info"), "flag");
}

} // namespace

// `folder` is declared before `options`, so its path exists by now.
PlayTest::PlayTest() : options{.dataDir = folder.path(), .seed = 1} {}

void PlayTest::launch() {
    // The old run ends before the list is cleared, so a save sent on quitting does not count for
    // the new one.
    shutDown();
    requests.clear();
    const auto note = [this](const HttpRequest& request) {
        if (const auto flag = flagOf(request))
            requests.push_back(*flag);
    };
    // The callback runs while the driver is still being built and `_driver` is empty. A `prepare`
    // must therefore use the driver it is given, as `driver()` would throw.
    _driver = std::make_unique<Driver>(options, [&](Driver& starting) {
        starting.wire().patience = PATIENCE_SECONDS;
        starting.wire().sent.connect(note).detach();
        if (prepare)
            prepare(starting);
    });
}

void PlayTest::start() {
    launch();
    waitUntil([this] { return !shows("logo"); });
    // No screen after the splash means that the consent panel is waiting for its answer.
    if (game().screen() == Game::Screen::None)
        tap("termsOk0000");
    waitFor("playBtn0000");
    wait(TITLE_SECONDS);
}

void PlayTest::pressPlay() {
    tap("playBtn0000");
    waitUntil([this] { return game().screen() == Game::Screen::Game; });
}

void PlayTest::startPlaying() {
    start();
    // A returning player is greeted with the day's attendance reward.
    if (game().message() == "attend") {
        tap("okBtn_r0000");
        wait(1);
    }
    pressPlay();
}

server::Accounts PlayTest::accounts() const {
    return localAccounts(options);
}

server::Account PlayTest::account() const {
    // Throws if the device has no account yet, so seed one or enter the game first.
    return accounts().byDevice(localDeviceId(options)).value();
}

void PlayTest::seed(const std::function<void(server::Progress&)>& change) {
    seedAccount(options, change);
}

void PlayTest::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    if (!driver().stepUntil(condition, static_cast<int>(Clock::framesIn(mostSeconds))))
        giveUp("what was waited for did not happen");
}

void PlayTest::waitFor(std::string_view frameOrText, double mostSeconds) {
    if (!driver().stepUntil([&] { return shows(frameOrText); },
                            static_cast<int>(Clock::framesIn(mostSeconds))))
        giveUp(std::string(frameOrText) + " did not show");
}

void PlayTest::tap(std::string_view frameOrText) {
    const auto node = driver().find(frameOrText);
    if (!node)
        giveUp(std::string(frameOrText) + " is not on show");
    tap(node->bounds.centre());
}

nlohmann::json PlayTest::state() {
    return reportState(driver());
}

Driver& PlayTest::driver() {
    if (!_driver)
        throw std::logic_error("the game has not been started");
    return *_driver;
}

Game& PlayTest::game() {
    if (!driver().main().game())
        throw std::logic_error("the scene root does not exist yet");
    return *driver().main().game();
}

std::string PlayTest::worded(std::string_view button) const {
    return std::string(button) + (options.locale == "ko-KR" ? "0000" : "0002");
}

void PlayTest::giveUp(const std::string& what) {
    std::string shown;
    // Nodes with text are listed by their words, the rest by their frame, which are the same names
    // that `tap` and `waitFor` take.
    for (const SceneNode& node : driver().scene())
        shown += " " + (node.text.empty() ? node.frame : '"' + node.text.substr(0, 60) + '"');
    throw std::runtime_error(what + "\nstate: " + writeJson(state()) + "\nscene:" + shown);
}

} // namespace pimsy
