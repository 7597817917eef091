/*
 * Keeps one list per ranking and refills it from the server's answers. `getMoreRank` notes the
 * kind in `_pending` and sends the request; `setMoreRank`, connected by `init`, files the answer
 * under that kind and passes the list on through `_arrived`.
 */
#include "game/manager/online/RankMgr.h"

#include "game/net/ConnectMgr.h"

#include <nlohmann/json.hpp>

namespace pimsy {

void RankMgr::init() {
    _lists = {};
    _listening =
        ConnectMgr::getInstance().rankAnswered.connect([this](const Json& answer) { setMoreRank(answer); });
}

bool RankMgr::chkConn(RankKind kind, int lastDayGold) const {
    const RankList& list = getRank(kind);
    if (list.empty())
        return true;
    if (lastDayGold <= 0)
        return false;
    const auto own = std::ranges::find(list, ConnectMgr::getInstance().getCustno(),
                                       [](const RankData& entry) { return std::to_string(entry.custno()); });
    // With an own score of 500, takings of 600 ask for a new list and 500 do not.
    if (own != list.end())
        return lastDayGold > own->score();
    // A player who is not listed has to beat the last entry; the friend list is not fetched again
    // for this.
    return kind != RankKind::Friend && lastDayGold > list.back().score();
}

void RankMgr::getMoreRank(RankKind kind) {
    // In the order of `RankKind`, whose value is the index.
    constexpr std::array REQUESTS{Request::Total, Request::Week, Request::Friend};
    _pending = kind;
    ConnectMgr::getInstance().startConn(REQUESTS[static_cast<int>(kind)]);
}

Handle RankMgr::setRankPop(std::function<void(RankKind, const RankList&)> setRank) {
    return _arrived.connect(std::move(setRank));
}

void RankMgr::setMoreRank(const Json& answer) {
    RankList& list = _lists[static_cast<int>(_pending)];
    list.clear();
    for (const Json& record : member(member(answer, "result"), "rank"))
        list.emplace_back(record, _pending == RankKind::Friend);
    _arrived.emit(_pending, list);
}

} // namespace pimsy
