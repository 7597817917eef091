/*
 * Runs the start of the app as a chain of delayed steps. The constructor sets the global app data
 * and shows the splash, a short delay later the game is built behind it, and chkLoaded() waits for
 * the splash to have had its time before fading it into the consent popup. From then on focus
 * changes pause and resume the engine, the game and the offerwall together. Everything pending is
 * held in _activities.
 */
#include "game/Main.h"

#include "core/Numbers.h"
#include "core/Version.h"
#include "engine/Engine.h"
#include "engine/scene/Image.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "game/assets/Assets.h"
#include "game/bridges/ContactMgr.h"
#include "game/manager/online/AdMgr.h"
#include "game/manager/online/GCMMgr.h"
#include "game/manager/online/OfferwallMgr.h"
#include "game/net/Links.h"
#include "game/ui/PopExit.h"
#include "game/ui/PopTerms.h"

#include <limits>

namespace pimsy {
namespace {

// In seconds.
constexpr double SCENE_DELAY = 0.1; ///< Lets the splash reach the screen before the slow work starts.
// The least time before the fade may begin. Building the game can make it longer.
constexpr double LOGO_TIME = 0.5;
constexpr double LOGO_POLL = 0.1;
constexpr double LOGO_FADE = 0.8;

constexpr std::string_view INVITE_TITLE = "초대하기";
constexpr std::string_view INVITE_SUBJECT = "핌지의 토롱토롱동물원";
constexpr std::string_view INVITE_BODY =
    "키우는 재미와 꾸미는 재미를 모두 느낄 수 있는 핌지의 토롱토롱 동물원! "
    "지금 당장 동물 사육사에 도전해 보세요~~♥ ";

} // namespace

Main::Main() {
    getAppVersion();
    setLocale(); // First, because the push report carries the language.
    getDevice();
    Assets::setContentScaleFactor(1);

    _terms = std::make_unique<PopTerms>(*this);
    engine().overlay.attach(*_terms);
    setLogo();
    engine().overlay.attach(PopExit::getInstance());
    PopExit::getInstance().setMain(*this);
    _activities += delayedCall(SCENE_DELAY, [this] { createRenderStage(); });
}

// The pending calls and listeners capture this, so they end before anything they use is destroyed.
// The single instances go last, because the game and the popups work with them.
Main::~Main() {
    _activities.clear();
    _game.reset();
    _logo.reset();
    _terms.reset();
    dropInstances();
}

void Main::shutdown() {
    if (_game)
        _game->shutdown();
}

// Must not be called before createRoot() has made the game.
void Main::initGame() {
    _game->init();
}

void Main::touchableGame(bool touchable) {
    if (_game)
        _game->touchable = touchable;
}

void Main::setVisibleGame(bool shown) {
    if (_game)
        _game->visible = shown;
}

void Main::metapsExitHandler() {
    platform().app.quit();
}

void Main::sendInviteMsg() {
    ContactMgr::getInstance().shareTxt(INVITE_TITLE, INVITE_SUBJECT,
                                       std::string(INVITE_BODY) + gamePage(platform().hosts.portal));
}

double Main::versionNumber(std::string_view text) {
    return parseNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

void Main::getAppVersion() {
    GAME_VERSION = versionNumber(appVersion());
}

// Only the exact text "ko-KR" selects Korean. Any other locale, even a plain "ko", gets English.
void Main::setLocale() {
    LANG = platform().app.locale() == "ko-KR" ? "ko" : "en";
}

// A debug run uses a fixed id and leaves ads, push messages and the offerwall uninitialised.
void Main::getDevice() {
    DEVICE_ID = debug ? "test" : platform().identity.deviceId();
    if (!debug) {
        AdMgr::getInstance().preLoad();
        GCMMgr::getInstance().init();
        OfferwallMgr::getInstance().init(false);
    }
    // Stays empty until the answer to the request arrives, so readers must cope with an empty id.
    AD_ID.clear();
    _activities += platform().identity.requestAdvertisingId([](const std::string& id) { AD_ID = id; });
}

void Main::setLogo() {
    _logo = std::make_unique<Image>(Assets::getBitmap("logo"));
    _logo->stretchTo(STAGE.width, STAGE.height);
    engine().overlay.attach(*_logo);
    _activities += delayedCall(LOGO_TIME, [this] { _logoTimeOver = true; });
}

void Main::createRenderStage() {
    platform().app.keepAwake(true);
    _activities += engine().backKey.connect([] { AdMgr::getInstance().showExit(); });
    // Both handlers use _game without a check. That relies on createRoot(), called below in this
    // same function, to fill it.
    _activities += engine().focusChanged.connect(
        [this](bool focused) { focused ? activateHandler() : deactivateHandler(); });
    createRoot();
}

void Main::createRoot() {
    _game = std::make_unique<Game>(*this);
    engine().stage.attach(*_game);
    chkLoaded();
}

// Asks again every LOGO_POLL seconds until the timer of setLogo() has run out. The fade refers to
// the logo on each step, so the logo may only be destroyed once the tween is done, which is why
// removeLogo() is its callback.
void Main::chkLoaded() {
    if (_logoTimeOver)
        _activities += Tween(LOGO_FADE).tint(*_logo, WHITE).then([this] { removeLogo(); }).start();
    else
        _activities += delayedCall(LOGO_POLL, [this] { chkLoaded(); });
}

void Main::removeLogo() {
    _logo.reset();
    _terms->init();
}

void Main::deactivateHandler() {
    engine().stop();
    platform().app.keepAwake(false);
    _game->pauseGame();
    OfferwallMgr::getInstance().igawEnd();
}

// Resumes in the order in which deactivateHandler() paused, then also calls the ad manager.
void Main::activateHandler() {
    engine().start();
    platform().app.keepAwake(true);
    _game->continueGame();
    OfferwallMgr::getInstance().igawStart();
    AdMgr::getInstance().activeAdIxo();
}

} // namespace pimsy
