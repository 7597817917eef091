#pragma once

#include <cstdint>

namespace pimsy {

// Moments are seconds since 1970; days are those of the local time zone.

/// Midnight at the start of the moment's day.
[[nodiscard]] std::int64_t dayStart(std::int64_t moment);

/// The ranking week around a moment: from Wednesday 00:00 up to the next.
struct RankingWeek {
    std::int64_t start;
    std::int64_t end;
};
[[nodiscard]] RankingWeek rankingWeek(std::int64_t moment);

} // namespace pimsy
