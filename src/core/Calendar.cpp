#include "core/Calendar.h"

#include <ctime>

namespace pimsy {
namespace {

constexpr int WEEK_DAYS = 7;
constexpr int WEDNESDAY = 3;

std::tm localDate(std::int64_t moment) {
    const std::time_t time = moment;
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

/// Counts in dates, since a day on which the clocks change is not 24 hours long.
std::int64_t midnight(const std::tm& date, int daysLater) {
    std::tm start{
        .tm_mday = date.tm_mday + daysLater, .tm_mon = date.tm_mon, .tm_year = date.tm_year, .tm_isdst = -1};
    return std::mktime(&start);
}

} // namespace

std::int64_t dayStart(std::int64_t moment) {
    return midnight(localDate(moment), 0);
}

RankingWeek rankingWeek(std::int64_t moment) {
    const std::tm date = localDate(moment);
    const int daysGone = (date.tm_wday - WEDNESDAY + WEEK_DAYS) % WEEK_DAYS;
    return {midnight(date, -daysGone), midnight(date, WEEK_DAYS - daysGone)};
}

} // namespace pimsy
