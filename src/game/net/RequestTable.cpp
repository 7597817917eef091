/*
 * Maps a `Request` type to a row that says which flag it sends, which function gathers its `value`
 * keys, which check its answer must pass and whether the overlay shows. The gathering functions
 * read the managers and the `RequestSource` when they are called, so what they return reflects the
 * holdings at that moment. `kindOf` finds the row, and its caller runs the functions in it.
 */
#include "game/net/RequestTable.h"

#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/manager/holdings/EvtMgr.h"
#include "game/manager/holdings/FriendMgr.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/net/AnswerFlaws.h"
#include "game/net/Customer.h"
#include "game/net/SaveKeys.h"
#include "game/util/AppInfo.h"

#include <nlohmann/json.hpp>

namespace pimsy {
namespace {

constexpr int RANK_ROWS = 50;

// An empty object adds no key when it is merged into the envelope.
Json nothing(const RequestSource&) {
    return Json::object();
}

Json identity(const RequestSource& source) {
    return {{"id", AppInfo::DEVICE_ID}, {"nick", source.customer.nick}};
}

// The reward travels only if `EVT_ATTEND2` is among the events; otherwise no key is added.
Json attendance(const RequestSource&) {
    const EvtMgr& events = EvtMgr::getInstance();
    return events.hasEvent(EVT_ATTEND2) ? Json{{"evtruby", events.attendReward()}} : Json::object();
}

Json wholeZoo(const RequestSource& source) {
    // `daygold` comes from the caller's argument, so a save started without a number sends 0.
    Json values{{"level", source.economy.getLevel()},
                {"exp", source.economy.getExp()},
                {"gold", source.economy.getGold()},
                {"daygold", numberOf(source.extra)},
                {"animal", AnimalMgr::getInstance().getSaveData()}};
    // Zoos count from 0 and their keys from 1: zoo 0 fills `item1` and `gbg1`, zoo 2 fills `item3`
    // and `gbg3`.
    for (int zoo = 0; zoo < ZOO_NUM; ++zoo) {
        values[ITEM_KEYS[zoo]] = ItemMgr::getInstance().getSaveData(zoo);
        values[GARBAGE_KEYS[zoo]] = GarbageMgr::getInstance().getSaveData(zoo);
    }
    return values;
}

Json nickname(const RequestSource& source) {
    return {{"nick", source.customer.nick}};
}

Json partner(const RequestSource& source) {
    return {{"animal", AnimalMgr::getInstance().getSaveData()}, {"buyCost", numberOf(source.extra)}};
}

Json currency(const RequestSource& source) {
    return {{"flag", textOf(source.extra)}};
}

Json zooPrice(const RequestSource& source) {
    return {{"extendCost", numberOf(source.extra)}};
}

Json ownNumber(const RequestSource&) {
    return {{"mobile", FriendMgr::getInstance().getMyNumber()}};
}

Json language(const RequestSource&) {
    return {{"lang", AppInfo::LANG}};
}

Json rankPage(const RequestSource&) {
    return {{"sidx", 0}, {"lcnt", RANK_ROWS}};
}

Json friendPage(const RequestSource& source) {
    Json values = rankPage(source);
    values["friend"] = FriendMgr::getInstance().getFriNumber();
    return values;
}

// Offer 3 goes out as the text `G3`; an argument that is no number gives `G0`.
Json offer(const RequestSource& source) {
    return {{"cflag", "RTG"}, {"value", "G" + std::to_string(numberOf(source.extra))}};
}

// `Save`, `SSave` and `ReleaseAnimal` send the same flag and keys, and differ here in their type
// alone. A row that leaves out the last field gets `Overlay::Shown`.
constexpr auto KINDS = std::to_array<RequestKind>({
    {Request::RubyInfo, "rubyinfo", nothing, flaw::inRubyCount, Overlay::None},
    {Request::UState, "ustate", identity, flaw::inAccount},
    {Request::Init, "init", identity, flaw::none},
    {Request::Attend, "attend", attendance, flaw::none},
    {Request::Load, "load", nothing, flaw::inLoad},
    {Request::Save, "save", wholeZoo, flaw::none},
    {Request::SSave, "save", wholeZoo, flaw::none},
    {Request::SetNick, "setNick", nickname, flaw::none},
    {Request::ReleaseAnimal, "save", wholeZoo, flaw::none},
    {Request::AddSlot, "addSlot", nothing, flaw::inSlot},
    {Request::BuyAnimal, "buyAnimal", partner, flaw::inRubyCount},
    {Request::RandomAnimal, "randomAnimal", currency, flaw::inDraw, Overlay::None},
    {Request::Extend, "extend", zooPrice, flaw::inExtension},
    {Request::UserUpdt, "userupdt", ownNumber, flaw::none, Overlay::None},
    {Request::Evt, "evt", language, flaw::inEvents},
    {Request::Week, "rank_week", rankPage, flaw::inRanking},
    {Request::Total, "rank_total", rankPage, flaw::inRanking},
    {Request::Friend, "rank_friend", friendPage, flaw::inRanking},
    {Request::Gold, "charge", offer, flaw::inExchange},
});

} // namespace

int numberOf(const RequestArgument& extra) {
    return std::holds_alternative<int>(extra) ? std::get<int>(extra) : 0;
}

std::string textOf(const RequestArgument& extra) {
    return std::holds_alternative<std::string>(extra) ? std::get<std::string>(extra) : "";
}

// A type without a row gives the index just past the 19 rows, 19, and `at` then throws
// `std::out_of_range` instead of reading beyond the table.
const RequestKind& kindOf(Request type) {
    return KINDS.at(std::ranges::find(KINDS, type, &RequestKind::type) - KINDS.begin());
}

} // namespace pimsy
