#include "desktop/UptimeClock.h"

#include <time.h>

namespace pimsy {
namespace {

/// In nanoseconds. The steady clock of the standard library stands still while the machine sleeps.
std::int64_t sinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

} // namespace

UptimeClock::UptimeClock() : _started(sinceBoot()) {}

std::int64_t UptimeClock::milliseconds() const {
    return (sinceBoot() - _started) / 1'000'000;
}

} // namespace pimsy
