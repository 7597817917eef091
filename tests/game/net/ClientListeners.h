/*
 * Stands in for the parts of the game that the server client talks to, and records the calls that
 * tests care about instead of acting on them. Messages, results and other calls land in separate
 * lists, each in order of arrival, and a test may empty one to look at the next step alone. The
 * holdings in `money` are real, so answers change them as in the game.
 */
#pragma once

#include "game/events/SceneRoot.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/util/AppInfo.h"
#include "game/util/PrivateFile.h"

#include <nlohmann/json.hpp>

namespace pimsy {

/// Everything above the server client. It writes down what it is told.
struct ClientListeners : SceneRoot, AppShell, ZooListener, TitleListener {
    void showPopup(PopupId id, PopupData = {}) override { popups.push_back(id); }
    void hidePopup(PopupId) override {}
    // Keeps a state, not a count: one hide clears it however many shows came before.
    void showLoading() override { loading = true; }
    void hideLoading() override { loading = false; }
    void visibleAdMask(bool) override {}
    void visitHome(const VisitedZoo&) override {}
    void backHome() override {}
    void saveOp(double, double) override {}

    void initGame() override {}
    void touchableGame(bool) override {}
    void setVisibleGame(bool) override {}
    void metapsExitHandler() override { told.emplace_back("quit"); }
    void sendInviteMsg() override {}

    Economy& economy() override { return money; }
    void completeConn(Request type, const Receipt& result) override { receipts.emplace_back(type, result); }
    void endShop() override { told.emplace_back("endShop"); }
    void initEvent() override { told.emplace_back("title"); }

    Economy money;
    bool loading = false;
    std::vector<PopupId> popups;
    std::vector<std::pair<Request, Receipt>> receipts;
    std::vector<std::string> told;
    // Declared after `told`, to which it writes, so the list exists before the connection is made
    // and outlives the handle.
    Handle screenChange = events.connect([this](const Event&) { told.emplace_back("game"); });
};

// Holds the customer number and the nickname with a bar between them, such as "42|Ann".
inline constexpr const char* CUSTOMER_FILE = "com.ixo.Pimsyland.data";

inline ConnectMgr& client() {
    return ConnectMgr::getInstance();
}

/// All that an answer can change, to be compared before and after.
inline std::string playerState(const Economy& money) {
    // The customer number is part of the state, so a number taken from a rejected answer shows up
    // too. Of items and garbage only the first list is compared.
    const Json state{money.getLevel(),
                     money.getExp(),
                     money.getGold(),
                     money.getRuby(),
                     money.getVolume(),
                     money.getExtend(),
                     ItemMgr::getInstance().getSaveData(0),
                     GarbageMgr::getInstance().getSaveData(0),
                     AnimalMgr::getInstance().getSaveData(),
                     client().getCustno()};
    return state.dump();
}

} // namespace pimsy
