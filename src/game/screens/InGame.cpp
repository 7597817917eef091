// The game screen's states. What its controls and the server's answers do is in InGameShop.cpp.

#include "game/screens/InGame.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/assets/Assets.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/EvtMgr.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/manager/online/AdMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/actors/Pimsy.h"
#include "game/objects/actors/Workers.h"
#include "game/objects/hud/Alert.h"
#include "game/screens/zoo/ReadySign.h"
#include "game/screens/zoo/ShopMarkers.h"
#include "game/ui/GamePopups.h"

#include <utility>

namespace pimsy {
namespace {

constexpr double RESULT_DELAY = 3;

SkeletonFactory loadSkeletons(std::string_view atlasName, const std::string& keySuffix) {
    return {atlasName, Assets::create("SkeletonJSONData" + keySuffix),
            Assets::create("TextureJSONData" + keySuffix), Assets::getTexture("TextureData" + keySuffix)};
}

// Makes one zoo's facilities and garbage the current ones in the shared managers. It must run
// before anything reads them for that zoo.
void selectZoo(int zoo) {
    ItemMgr::getInstance().parse(zoo);
    GarbageMgr::getInstance().parse(zoo);
}

} // namespace

InGame::InGame(SceneRoot& game)
    : _game(game), _people(loadSkeletons("char", "")), _animals(loadSkeletons("animal", "2")),
      _map(add<ZooMap>(*this, _people, _animals)), _day(_map, _economy), _queue(_map), _alert(add<Alert>()),
      _markers(add<ShopMarkers>()), _interLow(addAt<InterLow>({-1, 430})),
      _tutorial(add<Tutorial>(_map, _day, _queue, _alert)), _popups(add<GamePopups>(*this)),
      _ready(add<ReadySign>()) {
    listen();
    visible = false;
}

InGame::~InGame() {
    removeChildren(); // They refer to members, which would otherwise go first.
}

// Opens the player's own zoo. `_host` has to be cleared before `initGame`, which chooses between
// visit, shop and tutorial by it. At level 1 the tutorial runs, so the greeting popups are left
// out.
void InGame::initialize() {
    enter();
    _host.reset();
    initGame();
    if (_economy.getLevel() > 1)
        greetPlayer();
}

// Opens another player's zoo by loading its data into the same managers that hold the player's
// own. `enter` must therefore come first, as it settles a closed day that still belongs to the
// player.
void InGame::initialize(const VisitedZoo& zoo) {
    enter();
    _host = zoo.nick;
    _interLow.setLevel(std::clamp(zoo.level, 0, MAX_PLAYER_LEVEL));
    _interLow.setGold(0);
    _interLow.setRuby(0);
    _interLow.getExpBar().setBar(0);

    // Fills in all the zoos at once, so that `gotoOtherZoo` can switch between them with no
    // further data from the host.
    for (int index = 0; index < ZOO_NUM; ++index) {
        ItemMgr::getInstance().setData(zoo.items[index], index);
        GarbageMgr::getInstance().setData("", index);
    }
    AnimalMgr::getInstance().parse(zoo.animal);
    _economy.setExtend(zoo.extend);
    initGame();
}

void InGame::enter() {
    disposeTemporarily();
    visible = true;
    _state = GAME_READY;
    _currentZoo = 0;
    _frames = engine().enterFrame.connect([this] { onFrame(); });
}

void InGame::greetPlayer() {
    ConnectMgr& server = ConnectMgr::getInstance();
    EvtMgr& announced = EvtMgr::getInstance();
    server.chkFriendPresent();
    if (server.getAttend()) {
        // Cleared before the popup, so the attendance reward is offered once and not at each
        // entry.
        server.setAttend(false);
        showPopup(PopupId::Attend, announced.attendReward());
    }
    for (const EvtData& notice : announced.getEvtData(EVT_NOTICE, true))
        showPopup(PopupId::Notice, notice.desc());
    AdMgr::getInstance().showAdIxoPopup();
}

// Between the closing of a day and its result popup there are 3 s in which the screen can be left.
// An active handle means just that, so the result is settled without being shown and the timer is
// dropped.
void InGame::saveClosedDay() {
    if (_pendingResult.active())
        _popups.result.settleUnseen();
    _pendingResult.reset();
}

void InGame::disposeTemporarily() {
    saveClosedDay(); // Now, while the holdings are still the player's own.
    _frames.reset();
    _queue.disarm();
    _map.halt();
    _tutorial.end();
    _markers.hide();
    _alert.destroy();
    _ready.hide();
    _popups.dismissAll();
    _pauseFlag = false;
    // Leaving while the ready sign is up would otherwise keep the screen deaf to touches, since
    // `openDay` turns them off.
    touchable = true;
    visible = false;
}

void InGame::gotoOtherZoo(int zoo) {
    _currentZoo = zoo;
    playSound(C_CLICK);
    initGame();
}

// Sets up the current zoo and branches: a visit only looks around, a player above level 1 starts
// in the shop, and one at level 1 goes straight to the day with the tutorial. `selectZoo` goes
// first because the later steps work on the chosen zoo.
void InGame::initGame() {
    selectZoo(_currentZoo);
    _day.startZoo();
    updateGame();
    if (_host) {
        _interLow.mode(InterLow::Mode::Friend);
        // A nickname has no translation, so it stands for both languages.
        _alert.welcome(_currentZoo + 1, {*_host, *_host});
    } else if (_economy.getLevel() > 1) {
        startShop();
        _alert.welcome(_currentZoo + 1, {"나", "My"});
    } else {
        openDay();
        _tutorial.begin();
        showClock();
    }
    _map.setDepOrder();
}

void InGame::updateGame() {
    _map.init();
    _day.reset();
    _economy.startDay();
    _markers.update();

    showClock();
    // Popularity is counted in hundredths of the bar: 50 fills half of it.
    _interLow.getPopBar().setBar(_day.popNum() * 0.01);
    // On a visit the bar keeps the level and the zeros that `initialize` put there, instead of the
    // player's own figures.
    if (_host)
        return;
    _interLow.setLevel(_economy.getLevel());
    _interLow.setRuby(_economy.getRuby());
    _interLow.setGold(_economy.getGold());
    _interLow.getExpBar().setBar(_economy.getExpBar());
}

void InGame::startShop() {
    _state = GAME_SHOP;
    _tutorial.end();
    switchMusic(BGM0);
    playSound(Effect::ShopStart);
    showAds(false);
    _markers.show();
    _interLow.mode(InterLow::Mode::Shop);
    _map.setDepOrder();
}

// Does nothing outside the shop phase, so a late or repeated call can't open a second day.
void InGame::endShop() {
    if (visible && _state == GAME_SHOP)
        openDay();
}

// Leaves the shop and waits for the ready sign. The state stays `GAME_READY` with touches off
// until the sign calls `startPlay`, so the day's clock doesn't run yet.
void InGame::openDay() {
    _state = GAME_READY;
    _markers.hide();
    _interLow.mode(InterLow::Mode::Game);
    switchMusic(BGM1);
    _map.deliverer().waitOutside();
    _alert.destroy();
    _day.setCageBubbleTime(_currentZoo);
    touchable = false;
    _ready.show([this] { startPlay(); });
}

void InGame::startPlay() {
    showAds(false);
    touchable = true;
    _state = GAME_PLAY;
    _queue.clear();
    // The tutorial directs the day itself; otherwise the whole queue is armed.
    if (tutoFlag())
        _tutorial.setTutorial();
    else
        _queue.armAll();
}

void InGame::onFrame() {
    // Outside play only the skeletons move on. During play `_day.tick` drives the frame, and a
    // pause skips it altogether.
    if (_state != GAME_PLAY) {
        engine().skeletonClock.step(FRAME_SECONDS);
    } else if (!_pauseFlag) {
        _day.tick();
        showClock();
        if (_day.isOver())
            gotoClear();
    }
}

void InGame::gotoClear() {
    // Leaving `GAME_PLAY` keeps `onFrame` from closing the day again on the next frame, and its
    // other branch goes on animating the keeper and the workers during the delay.
    _state = GAME_OVER_READY;
    _queue.disarm();
    _tutorial.hideArrow();
    _map.keeper().celebrate();
    std::ranges::for_each(_map.workers(), &Alba::knockOff);
    showAds(true);
    // The handle is kept so that `saveClosedDay` can tell that the result is still due.
    _pendingResult = delayedCall(RESULT_DELAY, [this] {
        SoundMgr::getInstance().stopAll();
        _popups.result.init();
    });
}

void InGame::pauseGame() {
    // Sets the flag and tests its old value in one step, so a second call while paused changes
    // nothing.
    if (std::exchange(_pauseFlag, true))
        return;
    _popups.pause.init();
    SoundMgr::getInstance().pauseSound();
    showAds(true);
}

void InGame::continueGame() {
    _pauseFlag = false;
    _popups.pause.destroy();
    SoundMgr::getInstance().continueSound();
    // The banner goes away in play, in the shop and on a visit, where the state stays
    // `GAME_READY`. After the day has closed it remains, as `gotoClear` has put it up.
    if (_state == GAME_PLAY || _state == GAME_SHOP || _host)
        showAds(false);
}

void InGame::showClock() {
    // 125 s left gives 2 minutes and 5 seconds.
    _interLow.setClock(_day.secondsLeft() / 60, _day.secondsLeft() % 60);
}

// The flag, the banner and the mask change together, so ads should be switched through here.
void InGame::showAds(bool shown) {
    AdMgr::getInstance().isBanner = shown;
    AdMgr::getInstance().visibleAd(shown);
    _game.visibleAdMask(shown);
}

} // namespace pimsy
