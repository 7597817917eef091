/*
 * Passes the player's customer number to the offerwall services. `init` without `debug` starts
 * them and sets `_ready`, which the other calls check before they do anything, except for
 * `openNas`.
 */
#include "game/manager/online/OfferwallMgr.h"

#include "engine/Engine.h"
#include "game/bridges/TnkBridge.h"
#include "game/net/ConnectMgr.h"
#include "platform/Services.h"

namespace pimsy {
namespace {

const std::string& custno() {
    return ConnectMgr::getInstance().getCustno();
}

} // namespace

void OfferwallMgr::init(bool debug) {
    if (debug)
        return;
    _ready = true;
    platform().offerwalls.startApplication();
    platform().offerwalls.initNas(false);
}

void OfferwallMgr::showTNK() {
    if (!_ready)
        return;
    // `showAdList` takes no number, so the bridge must have it first.
    TnkBridge::getInstance().setCustno(custno());
    TnkBridge::getInstance().showAdList();
}

void OfferwallMgr::showAdSync() {
    if (_ready)
        _adSync.list(custno());
}

void OfferwallMgr::showAdpop() {
    if (!_ready)
        return;
    // As with TNK, the number is set before the wall opens, since opening takes none.
    platform().offerwalls.setUserId(custno());
    platform().offerwalls.openAdpopcorn();
}

void OfferwallMgr::openNas() {
    platform().offerwalls.openNas(custno());
}

void OfferwallMgr::igawStart() {
    if (_ready)
        platform().offerwalls.startSession();
}

void OfferwallMgr::igawEnd() {
    if (_ready)
        platform().offerwalls.endSession();
}

} // namespace pimsy
