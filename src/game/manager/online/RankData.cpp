/*
 * Reads one ranking record into typed fields, with the display name looked up through the contacts
 * for a friend and taken from the record for anyone else.
 */
#include "game/manager/online/RankData.h"

#include "game/manager/holdings/FriendMgr.h"

#include <algorithm>

namespace pimsy {
namespace {

/// Well beyond ten digits, and still exact as a double.
constexpr double MAX_CUSTNO = 1e15;

std::string text(const Json& record, std::string_view key) {
    return textAt(record, key).value_or("");
}

} // namespace

// The number is clamped before the cast, which is undefined for a double beyond the integer's
// range. `_mobile` must stay declared before `_zoo`, whose `nick` is looked up by it.
RankData::RankData(const Json& record, bool isFriend)
    : _custno(static_cast<std::int64_t>(std::clamp(numberAt(record, "custno").value_or(0), 0.0, MAX_CUSTNO))),
      _score(intAt(record, "score")), _thumb(text(record, "thumb")),
      _mobile(isFriend ? text(record, "mobile") : ""),
      _zoo{.nick = isFriend ? FriendMgr::getInstance().getFriNameAsNumber(_mobile) : text(record, "nick"),
           .level = intAt(record, "level"),
           .items = {text(record, "item1"), text(record, "item2"), text(record, "item3")},
           .animal = text(record, "animal"),
           .extend = intAt(record, "extend")} {}

} // namespace pimsy
