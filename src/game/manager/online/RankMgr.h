#pragma once

#include "core/Signal.h"
#include "core/SingleInstance.h"
#include "game/manager/online/RankData.h"

#include <array>
#include <vector>

namespace pimsy {

enum class RankKind { Total, Week, Friend };
inline constexpr std::array RANK_KINDS{RankKind::Total, RankKind::Week, RankKind::Friend};

using RankList = std::vector<RankData>;

/// Fetches the three rankings and keeps them for the run.
class RankMgr : public SingleInstance<RankMgr> {
public:
    /// Empties the lists and starts to listen for the server's answers.
    void init();

    /// Empty until it has been fetched.
    [[nodiscard]] const RankList& getRank(RankKind kind) const { return _lists[static_cast<int>(kind)]; }

    /// Whether the list must be fetched: it is empty, or a day with these takings has changed the player's
    /// standing in it.
    [[nodiscard]] bool chkConn(RankKind kind, int lastDayGold) const;

    /// Asks the server for the list. The answer replaces it whole; a failure leaves it as it is.
    void getMoreRank(RankKind kind);

    /// The panel is given each list that arrives, for as long as it keeps the handle.
    Handle setRankPop(std::function<void(RankKind, const RankList&)> setRank);

private:
    void setMoreRank(const Json& answer);

    std::array<RankList, RANK_KINDS.size()> _lists;
    RankKind _pending = RankKind::Week;
    Signal<RankKind, const RankList&> _arrived;
    Handle _listening;
};

} // namespace pimsy
