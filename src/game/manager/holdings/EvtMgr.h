#pragma once

#include "core/SingleInstance.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

// The kinds of event that the game reads.
inline constexpr std::string_view EVT_CHECK = "check";     ///< Maintenance: the game may not be played.
inline constexpr std::string_view EVT_NOTICE = "notice";   ///< Shown once a run.
inline constexpr std::string_view EVT_ATTEND2 = "attend2"; ///< The attendance reward is doubled.
inline constexpr std::string_view EVT_BOARD = "boardEvt";  ///< The community icon shows its event look.

/// One event announced by the game server.
class EvtData {
public:
    EvtData(std::string type, std::int64_t sdate, std::int64_t edate, std::string desc, std::string data)
        : _type(std::move(type)), _sdate(sdate), _edate(edate), _desc(std::move(desc)),
          _data(std::move(data)) {}

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] std::int64_t sdate() const { return _sdate; }
    [[nodiscard]] std::int64_t edate() const { return _edate; }
    [[nodiscard]] const std::string& desc() const { return _desc; }
    [[nodiscard]] const std::string& data() const { return _data; }

private:
    std::string _type;
    std::int64_t _sdate;
    std::int64_t _edate;
    std::string _desc;
    std::string _data;
};

/// The server's events, and its clock run on from the moment of its answer.
class EvtMgr : public SingleInstance<EvtMgr> {
public:
    /// In seconds since 1970.
    void setSvrTime(std::int64_t seconds);
    [[nodiscard]] std::int64_t getSvrTime() const;

    void setEvtData(std::vector<EvtData> events) { _events = std::move(events); }

    /// The events of that kind in their order, empty when there is none. `take` removes them from the list.
    [[nodiscard]] std::vector<EvtData> getEvtData(std::string_view type, bool take = false);
    [[nodiscard]] bool hasEvent(std::string_view type) const;

    /// The rubies of today's attendance.
    [[nodiscard]] int attendReward() const { return hasEvent(EVT_ATTEND2) ? 2 : 1; }

    /// The time left in the weekly ranking, which ends on Wednesday at 00:00 local time.
    [[nodiscard]] std::string getRankLimitTime() const;

    /// Whole days, else whole hours, else minutes begun, in the player's language.
    [[nodiscard]] static std::string getLimitTimeTxt(std::int64_t seconds);

private:
    std::vector<EvtData> _events;
    std::int64_t _svrTime = 0;
    std::int64_t _setAtMs = 0; ///< The app's clock when the server's time came.
};

} // namespace pimsy
