/*
 * Plays by finding pictures on show, tapping them and letting frames run until the game has
 * reacted. Waits have a limit and throw with the name of what was awaited, so a stuck game ends in
 * an error and not in a hang. During the day, playOn() makes one decision at a time and leaves the
 * choice of target to nextErrand().
 */
#include "drive/player/Player.h"

#include "drive/player/Errands.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/objects/actors/Pimsy.h"
#include "game/screens/InGame.h"
#include "game/util/Language.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

constexpr int PATIENCE_FRAMES = 20 * FRAME_RATE;
constexpr int LONGEST_DAY = 10 * DayCycle::DAY_TICKS;

/// Longer than any popup takes to open or close.
constexpr int SETTLING_FRAMES = 15;

} // namespace

void Player::enterZoo() {
    await([this] { return !_driver.find("logo"); }, "the end of the splash");
    // Looked for only while the game has no screen, since tap() throws if its button does not
    // come.
    if (game().screen() == Game::Screen::None)
        tap("termsOk0000");
    settle();
    tap("playBtn0000");
    await([this] { return game().screen() == Game::Screen::Game; }, "the game screen");
    settle();
}

void Player::startDay() {
    if (zoo().gameState() == GAME_SHOP)
        tapWorded("startBtn");
    await([this] { return zoo().gameState() == GAME_PLAY; }, "the start of the day");
}

void Player::playDay() {
    startDay();
    while (zoo().gameState() == GAME_PLAY) {
        if (zoo().day().dayTick() > LONGEST_DAY)
            throw std::runtime_error("the day does not close");
        playOn();
    }
    // The result's OK takes its time after a level-up.
    const auto dismissResult = [this] {
        // Taps from inside the awaited condition, so an OK that does not react yet is tapped again
        // until the shop phase is there.
        if (const auto ok = _driver.find("okBtn_r0000"))
            _driver.tap(ok->bounds.centre());
        return zoo().gameState() == GAME_SHOP;
    };
    await(dismissResult, "the shop phase");
    settle();
}

void Player::playOn() {
    // A keeper who is already on the way is left alone, so a new tap does not interrupt the
    // errand.
    if (zoo().gameState() != GAME_PLAY || zoo().map().keeper().destination())
        return _driver.step();
    if (zoo().tutoFlag())
        return followArrow();
    const MapObject* errand = nextErrand(zoo());
    // An errand may have no point to touch at the moment. Then a frame passes and the choice is
    // made anew.
    const auto point = errand ? touchPoint(engine(), *errand) : std::nullopt;
    point ? _driver.tap(*point) : _driver.step();
}

void Player::followArrow() {
    // Taps 4 pixels below the arrow's lower edge, at what it points to, and not on the arrow
    // itself.
    for (const SceneNode& node : _driver.scene())
        if (node.frame.starts_with("arrow"))
            return _driver.tap({node.bounds.centre().x, node.bounds.bottom() + 4});
    _driver.step();
}

void Player::settle() {
    // Frames run before each test, because closing one message may bring up the next.
    for (_driver.step(SETTLING_FRAMES); !game().message().empty(); _driver.step(SETTLING_FRAMES))
        tap("okBtn_r0000");
}

void Player::await(const std::function<bool()>& condition, std::string_view what) {
    if (!_driver.stepUntil(condition, PATIENCE_FRAMES))
        throw std::runtime_error(fmt::format("the player waited in vain for {}", what));
}

void Player::tap(const std::string& frame) {
    await([&] { return _driver.find(frame).has_value(); }, frame);
    // No frame has run since the wait succeeded, so this second search finds the picture again.
    _driver.tap(_driver.find(frame)->bounds.centre());
    _driver.step(SETTLING_FRAMES);
}

void Player::tapWorded(std::string_view button) {
    // The frame number is twice languageFrame(), in four digits: for 1, "startBtn" becomes
    // "startBtn0002".
    tap(fmt::format("{}{:04}", button, 2 * languageFrame()));
}

Game& Player::game() const {
    if (!_driver.main().game())
        throw std::runtime_error("the game has not started yet");
    return *_driver.main().game();
}

InGame& Player::zoo() const {
    return game().inGame();
}

} // namespace pimsy
