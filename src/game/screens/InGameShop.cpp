// What the game screen's controls do, and the server's answers to what was bought with them.

#include "game/screens/InGame.h"

#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/zoo/ShopMarkers.h"
#include "game/ui/GamePopups.h"

namespace pimsy {
namespace {

/// The gold for a drawn animal that is at its top level already, by grade from 1.
constexpr std::array<int, MAX_GRADE> RESALE_GOLD{500, 1000, 1500, 2000, 3000};

} // namespace

// The handlers capture this, so the connections are kept in _listening, a member of the screen,
// and cannot outlast it.
void InGame::listen() {
    _listening += _interLow.used.connect([this](InterLow::Control control) { onControl(control); });
    _listening += _markers.tapped.connect([this](ItemCode code) { onMarker(code); });
    _listening += _queue.deliveryCalled.connect([this] { completeTuto(); });
    // While another player's zoo is shown, _host is set and a change of gold or rubies does not
    // reach the display.
    _listening += _economy.goldChanged.connect([this](bool tween) {
        if (!_host)
            _interLow.setGold(_economy.getGold(), tween);
    });
    _listening += _economy.rubyChanged.connect([this] {
        if (!_host)
            _interLow.setRuby(_economy.getRuby());
    });
}

void InGame::onControl(InterLow::Control control) {
    using enum InterLow::Control;
    switch (control) {
    case Back:
        return _game.backHome();
    case Pause:
        return pauseGame();
    case Start:
        return saveEndShop();
    case Manage:
        return showManage();
    case GoOther:
        return showGoOther();
    case Gold:
        return showChargePop(ChargeTab::Gold);
    case Ruby:
    case Free:
        return showChargePop(ChargeTab::Free);
    }
}

// Codes from CAGE1 upward become cage numbers that start at 1, so CAGE1 + 2 opens cage 3. This
// needs the cages to come last among the item codes; lower codes go to the shop popup unchanged.
void InGame::onMarker(ItemCode code) {
    if (code >= CAGE1)
        _popups.cage.init(code - CAGE1 + 1);
    else
        _popups.shop.init(code);
}

// Starts the request and leaves the game state as it is.
void InGame::saveEndShop() {
    ConnectMgr::getInstance().startConn(Request::SSave, 0);
}

void InGame::showManage() {
    _popups.manage.init();
}

void InGame::showGoOther() {
    _popups.goOther.init();
}

void InGame::showChargePop(ChargeTab tab) {
    _popups.charge.init(tab);
}

void InGame::showRandom() {
    _popups.adoption.init();
}

void InGame::updateManage() {
    _popups.manage.update();
}

// Uses up the happiness of both parents and pays out the gold. The save is started last, once the
// happiness and the gold have their new values.
void InGame::updatePopCage(const MyAnimalData& parent) {
    for (const int code : {parent.code(), parent.mateCode()})
        AnimalMgr::getInstance().getItem(code).setHappy(0);
    updateGame();
    _economy.incGold(parent.getBabyCost());
    _popups.cage.update();
    ConnectMgr::getInstance().startConn(Request::Save, 0);
}

// Balances are set to the receipt's figures, not added to, so they replace whatever the screen
// held. They are set before the popups update, and request types without a case change nothing.
void InGame::completeConn(Request type, const Receipt& result) {
    const ConnectMgr& server = ConnectMgr::getInstance();
    switch (type) {
    case Request::AddSlot:
        _economy.setRuby(result.ruby);
        _economy.setVolume(result.volume);
        updateManage();
        return playSound(C_RANK);
    case Request::ReleaseAnimal:
        updateGame();
        updateManage();
        return playSound(C_RANK);
    case Request::BuyAnimal:
        _economy.setRuby(result.ruby);
        updateManage();
        return playSound(C_RANK);
    case Request::Extend:
        _economy.setRuby(result.ruby);
        _economy.setExtend(result.extend);
        _popups.goOther.update();
        return playSound(C_RANK);
    case Request::RandomAnimal:
        // The receipt's gold must be set first, since it would overwrite the resale gold added
        // below. Grade 1 adds 500 and grade 3 adds 1500; a grade outside 1 to MAX_GRADE makes at()
        // throw.
        _economy.setRuby(result.ruby);
        _economy.setGold(result.gold);
        if (server.getAnimalLvType() == -1)
            _economy.incGold(RESALE_GOLD.at(server.getRandAnimal()->getGrade() - 1));
        return;
    default:
        return;
    }
}

} // namespace pimsy
