/*
 * Applies the server's answers to the game's state and chains the requests of the start-up.
 * `apply` gets an answer only after `conclude` has checked it. An events answer leads to `Attend`
 * when there is a customer number and to the title otherwise. An account answer leads to `Load`,
 * for a new account by way of `Init`, and the load fills the managers and enters the game.
 * Purchases go to the game screen as a `Receipt`.
 */
#include "game/net/ConnectMgr.h"

#include "game/events/NavigationEvent.h"
#include "game/events/SceneRoot.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/EvtMgr.h"
#include "game/manager/holdings/FriendMgr.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/net/SaveKeys.h"
#include "game/util/AppInfo.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

// The values of `user_state`.
constexpr double NEW_ACCOUNT = 0;
constexpr double KNOWN_ACCOUNT = 1;

std::string textOrEmpty(const Json& object, std::string_view key) {
    return textAt(object, key).value_or("");
}

/// Seconds since 1970, kept to dates that the calendar can work with.
std::int64_t momentAt(const Json& object, std::string_view key) {
    // Clamping comes before the cast, so that a negative or huge value stays in range; a missing
    // date is 0.
    constexpr double LATEST = 1e14;
    return static_cast<std::int64_t>(std::clamp(numberAt(object, key).value_or(0), 0.0, LATEST));
}

Receipt receiptOf(const Json& result) {
    return {intAt(result, "ruby"), intAt(result, "gold"), intAt(result, "volume"), intAt(result, "extend")};
}

} // namespace

// `zoo` is the number that went with the request, and a zoo's index only for `Load`. For a save it
// is the day's gold, and is not used here.
void ConnectMgr::apply(Request type, const Json& answer, int zoo) {
    const Json& result = answer["result"];
    switch (type) {
    case Request::RubyInfo:
        return _inGame->economy().setRuby(intAt(result, "ruby"));
    case Request::UState:
        return applyAccount(answer);
    case Request::Init:
        return startConn(Request::Load);
    case Request::Attend:
        // Once set, it is not cleared by a later answer.
        _attend |= textAt(member(answer, "info"), "errcode") == "TRUE";
        return openTitle();
    case Request::Load:
        return applyLoad(result, zoo);
    case Request::SSave:
        return _inGame->endShop();
    case Request::SetNick:
        return _customer.write();
    case Request::ReleaseAnimal:
    case Request::AddSlot:
    case Request::BuyAnimal:
    case Request::Extend:
        return _inGame->completeConn(type, receiptOf(result));
    case Request::RandomAnimal:
        return applyDraw(result);
    case Request::Evt:
        return applyEvents(answer);
    case Request::Week:
    case Request::Total:
    case Request::Friend:
        // The answer goes out without its kind; `RankMgr` has noted which ranking it asked for.
        return rankAnswered.emit(answer);
    case Request::Gold:
        return applyExchange(result);
    case Request::Save:
    case Request::UserUpdt:
        return;
    }
}

void ConnectMgr::applyAccount(const Json& answer) {
    const auto state = numberAt(answer["result"], "user_state");
    // Any other state is ignored, and no further request follows from here.
    if (state != NEW_ACCOUNT && state != KNOWN_ACCOUNT)
        return;
    // The number must be in place before the next request, which sends it as `ucode`.
    _customer.custno = textOrEmpty(answer["info"], "ucode");
    _customer.write();
    startConn(state == NEW_ACCOUNT ? Request::Init : Request::Load);
}

void ConnectMgr::applyEvents(const Json& answer) {
    std::vector<EvtData> events;
    for (const Json& event : answer["result"])
        events.emplace_back(textOrEmpty(event, "type"), momentAt(event, "sdate"), momentAt(event, "edate"),
                            textOrEmpty(event, "desc"), textOrEmpty(event, "data"));
    EvtMgr::getInstance().setSvrTime(momentAt(answer["info"], "svrtime"));
    EvtMgr::getInstance().setEvtData(std::move(events));
    if (!AppInfo::debug)
        FriendMgr::getInstance().init(_customer.nick);
    if (_customer.custno.empty())
        openTitle();
    else
        startConn(Request::Attend);
}

void ConnectMgr::applyLoad(const Json& result, int zoo) {
    Economy& economy = _inGame->economy();
    // The level is at least 1, even if the server sends 0.
    economy.setLevel(std::max(1, intAt(result, "level")));
    economy.setExp(intAt(result, "exp"));
    economy.setGold(intAt(result, "gold"));
    economy.setRuby(intAt(result, "ruby"));
    economy.setBest(intAt(result, "best"));
    economy.setVolume(intAt(result, "volume"));
    economy.setExtend(intAt(result, "extend"));

    // The strings of all zoos are handed over, but only those of the zoo being entered are parsed
    // below.
    for (int each = 0; each < ZOO_NUM; ++each) {
        ItemMgr::getInstance().setData(textOrEmpty(result, ITEM_KEYS[each]), each);
        GarbageMgr::getInstance().setData(textOrEmpty(result, GARBAGE_KEYS[each]), each);
    }
    ItemMgr::getInstance().parse(zoo);
    GarbageMgr::getInstance().parse(zoo);
    AnimalMgr::getInstance().parse(textOrEmpty(result, "animal"));

    // Sent only when the server's record has no mobile number and one is known here.
    if (textOrEmpty(result, "mobile").empty() && !FriendMgr::getInstance().getMyNumber().empty())
        startConn(Request::UserUpdt);
    _game->dispatchEvent(NavigationEvent(ScreenId::IntroToGame));
}

void ConnectMgr::applyDraw(const Json& result) {
    AnimalMgr& animals = AnimalMgr::getInstance();
    // `inDraw` has let through only grades from 1 to `MAX_GRADE`.
    MyAnimalData* const animal = animals.getItemByGrade(intAt(result, "rand"));
    _draw = {animal, static_cast<int>(animals.earnAnimal(*animal))};
    _inGame->completeConn(Request::RandomAnimal, receiptOf(result));
    // The drawn animal is saved at once, with 0 as the day's gold.
    startConn(Request::Save, 0);
}

void ConnectMgr::applyExchange(const Json& result) {
    // The answer holds the counts after the exchange, not amounts to add.
    _inGame->economy().setRuby(intAt(result, "ruby"));
    _inGame->economy().setGold(intAt(result, "gold"));
    playSound(Effect::Purchase);
    _game->showPopup(PopupId::EndCharge);
    _envelope.clear();
}

void ConnectMgr::openTitle() {
    if (_intro)
        _intro->initEvent();
}

} // namespace pimsy
