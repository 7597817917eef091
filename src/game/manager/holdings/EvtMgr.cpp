/*
 * Keeps the list of events and works out the server's present time from its last answer and the
 * app's uptime. The ranking countdown takes that time, finds the end of the ranking week and puts
 * the difference into words.
 */
#include "game/manager/holdings/EvtMgr.h"

#include "core/Calendar.h"
#include "engine/Engine.h"
#include "game/util/Language.h"
#include "platform/Device.h"

#include <algorithm>
#include <iterator>

namespace pimsy {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;

} // namespace

void EvtMgr::setSvrTime(std::int64_t seconds) {
    _svrTime = seconds;
    // Both values must be taken together: a time of 1000 set at 5000 ms reads 1002 at 7900 ms.
    _setAtMs = platform().app.uptimeMs();
}

std::int64_t EvtMgr::getSvrTime() const {
    // Real time, not frames: a late loop drops frames, and the server's clock does not wait for them.
    return _svrTime + (platform().app.uptimeMs() - _setAtMs) / 1000;
}

std::vector<EvtData> EvtMgr::getEvtData(std::string_view type, bool take) {
    const auto matches = [type](const EvtData& event) { return event.type() == type; };
    std::vector<EvtData> found;
    std::ranges::copy_if(_events, std::back_inserter(found), matches);
    // The events are copied out before this, so the caller still gets them.
    if (take)
        std::erase_if(_events, matches);
    return found;
}

bool EvtMgr::hasEvent(std::string_view type) const {
    return std::ranges::find(_events, type, &EvtData::type) != _events.end();
}

std::string EvtMgr::getRankLimitTime() const {
    const std::int64_t now = getSvrTime();
    return getLimitTimeTxt(rankingWeek(now).end - now);
}

std::string EvtMgr::getLimitTimeTxt(std::int64_t seconds) {
    const bool korean = isKorean();
    if (seconds >= DAY)
        return std::to_string(seconds / DAY) + (korean ? "일 남음" : "day");
    if (seconds >= HOUR)
        return std::to_string(seconds / HOUR) + (korean ? "시간 남음" : "hour");
    // Minutes round up while days and hours round down: 61 seconds give 2, and 3599 give 60 rather
    // than an hour. 47 hours give 1 day.
    return std::to_string((seconds + MINUTE - 1) / MINUTE) + (korean ? "분 남음" : "min.");
}

} // namespace pimsy
