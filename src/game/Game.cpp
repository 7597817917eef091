/*
 * Builds the scene once and then switches it by showing, hiding and re-initialising the same
 * screens and popups. The field _screen records which mode is on, and decides what visiting a zoo
 * or leaving the ranking leads to. Screen changes arrive as navigation events, popup requests come
 * through the SceneRoot calls, and the server's configuration starts the two ad managers when it
 * arrives.
 */
#include "game/Game.h"

#include "engine/Engine.h"
#include "game/assets/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/online/AdMgr.h"
#include "game/manager/online/HouseAdMgr.h"
#include "game/manager/online/RankMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InGame.h"
#include "game/screens/Intro.h"
#include "game/ui/PopHowto.h"
#include "game/ui/PopLoading.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopOption.h"
#include "game/ui/PopRank.h"
#include "platform/Storage.h"

namespace pimsy {
namespace {

// Where the two sound switches are kept: music, then effects.
constexpr std::string_view SWITCH_STORE = "ixoZoo";
constexpr std::string_view SWITCH_KEY = "value";

// Restores the two switches. A missing entry, or one with fewer than two numbers, becomes {1, 1}
// and is written back, so both at() calls below find their element.
void initOp() {
    auto switches = platform().preferences.get(SWITCH_STORE, SWITCH_KEY);
    if (!switches || switches->size() < 2) {
        switches = std::vector<double>{1, 1};
        platform().preferences.set(SWITCH_STORE, SWITCH_KEY, *switches);
    }
    SoundMgr& sound = SoundMgr::getInstance();
    sound.init();
    sound.setMvol(switches->at(0));
    sound.setSvol(switches->at(1));
}

} // namespace

// Members are initialised in the order of their declaration, which is also the drawing order.
// InGame has to come before the ranking and the messages, as both receive a reference to it.
Game::Game(AppShell& main)
    : _inGame(add<InGame>(*this)), _intro(add<Intro>(*this)), _rank(add<PopRank>(*this, _inGame, main)),
      _howto(add<PopHowto>(*this)), _option(add<PopOption>(*this)),
      _message(add<PopMsg>(*this, _inGame, main)), _loading(add<PopLoading>()),
      _adMask(addAt<Image>({0, STAGE.height - adMaskY}, Assets::getBitmap("Bgmask"))) {
    attach(HouseAdMgr::getInstance());
    // Moves the house ad from the front to the mask's place in the child order.
    setChildIndex(HouseAdMgr::getInstance(), childIndex(_adMask));
    // Taps pass through it, or it would put the pause button out of reach from the close of a day on.
    _adMask.visible = _adMask.touchable = false;
    RankMgr::getInstance().init();
    initOp();
    _navigating = events.connect([this](const Event& event) {
        if (event.type == NavigationEvent::CHANGE_SCREEN)
            changeScreen(static_cast<const NavigationEvent&>(event).id);
    });
    // The listener captures this and main, so its handle is kept as a member of the game.
    _configuring = ConnectMgr::getInstance().configured.connect([this, &main](const Json& configuration) {
        HouseAdMgr::getInstance().init(configuration);
        AdMgr::getInstance().init(configuration, main, *this);
    });
    ConnectMgr::getInstance().setGame(*this, main, _inGame);
}

void Game::init() {
    _screen = Screen::Intro;
    _intro.initialize();
}

// The closed day is saved first, so that the wait that follows covers that save too.
void Game::shutdown() {
    _inGame.saveClosedDay();
    ConnectMgr::getInstance().finishSave();
}

// The game screen pauses itself as a whole, while on the title only the sound needs pausing. With
// neither visible, nothing happens.
void Game::pauseGame() {
    if (_inGame.visible)
        _inGame.pauseGame();
    else if (_intro.visible)
        SoundMgr::getInstance().pauseSound();
}

void Game::continueGame() {
    if (_inGame.visible)
        _inGame.continueGame();
    else if (_intro.visible)
        SoundMgr::getInstance().continueSound();
}

// Gold and Ruby are tabs of the charge popup inside the game screen, with Ruby opening the Free
// tab. Any id without a case of its own is shown as a message.
void Game::showPopup(PopupId id, PopupData data) {
    switch (id) {
    case PopupId::Rank:
        return _rank.init();
    case PopupId::Option:
        return _option.init();
    case PopupId::Howto:
        return _howto.init();
    case PopupId::Gold:
        return _inGame.showChargePop(ChargeTab::Gold);
    case PopupId::Ruby:
        return _inGame.showChargePop(ChargeTab::Free);
    case PopupId::Notice:
    case PopupId::Check:
        return _message.reinit(id, std::move(data));
    default:
        return _message.init(id, std::move(data));
    }
}

// The ranking has its own way out because what follows depends on the current screen. Ids other
// than these three are ignored.
void Game::hidePopup(PopupId id) {
    if (id == PopupId::Rank)
        leaveRanking();
    else if (id == PopupId::Howto)
        _howto.destroy();
    else if (id == PopupId::Option)
        _option.destroy();
}

void Game::showLoading() {
    _loading.init();
}

void Game::hideLoading() {
    _loading.destroy();
}

void Game::visibleAdMask(bool shown) {
    _adMask.visible = shown;
}

// The ranking is only hidden here, not destroyed, so that backHome() can show it again.
void Game::visitHome(const VisitedZoo& zoo) {
    _rank.visible = false;
    if (_screen == Screen::Game)
        return showOwnZooAgain();

    SoundMgr& sound = SoundMgr::getInstance();
    // Remembered before _screen changes below. Coming from the title, its sounds stop before the
    // visit effect starts, since stopAll() afterwards would cut that off. Going from one visit to
    // the next leaves the music alone.
    const bool fromTitle = _screen == Screen::Intro;
    if (fromTitle)
        sound.stopAll();
    sound.playSound(Effect::Visit);
    if (fromTitle)
        sound.playMusic(BGM0);
    _screen = Screen::VisitHome;
    _intro.disposeTemporarily();
    _inGame.initialize(zoo);
}

// _screen stays VisitHome, so closing the ranking after this leads to the title.
void Game::backHome() {
    _rank.visible = true;
}

// The order must match what initOp() reads: music at index 0, effects at index 1.
void Game::saveOp(double music, double effects) {
    platform().preferences.set(SWITCH_STORE, SWITCH_KEY, {music, effects});
}

std::string_view Game::screenName() const {
    // Indexed by the value of Screen, so the names must keep the order of that enum: None is 0 and
    // gives "", VisitHome is 3.
    constexpr std::string_view NAMES[] = {"", "intro", "game", "visitHome"};
    return NAMES[static_cast<int>(_screen)];
}

std::string_view Game::message() const {
    return _message.shownName();
}

bool Game::loading() const {
    return _loading.visible;
}

// Every id other than GameToIntro leads into the player's own game.
void Game::changeScreen(ScreenId id) {
    if (id == ScreenId::GameToIntro)
        return showTitle();
    _screen = Screen::Game;
    _intro.disposeTemporarily();
    _inGame.initialize();
}

void Game::showTitle() {
    _screen = Screen::Intro;
    _inGame.disposeTemporarily();
    _intro.initialize();
}

// Calling initialize() without a zoo loads the player's own one.
void Game::showOwnZooAgain() {
    _inGame.disposeTemporarily();
    _inGame.initialize();
}

// After a visit the way leads back to the title, and during a game to a freshly initialised own
// zoo. On the title there is nothing more to do than close the ranking.
void Game::leaveRanking() {
    _rank.destroy();
    if (_screen == Screen::VisitHome) {
        SoundMgr::getInstance().stopAll();
        showTitle();
    } else if (_screen == Screen::Game) {
        showOwnZooAgain();
    }
}

} // namespace pimsy
