/*
 * Checks that a clock's millisecond readings never fall and cover at least the time that really
 * passes.
 */
#include "desktop/UptimeClock.h"

#include <gtest/gtest.h>

#include <thread>

namespace pimsy {
namespace {

using namespace std::chrono;

TEST(UptimeClock, NeverGoesBackAndCountsTheRealTimeThatPasses) {
    const UptimeClock clock;
    const auto start = steady_clock::now();
    std::int64_t last = 0;
    for (int reading = 0; reading < 100'000; ++reading) {
        const std::int64_t now = clock.milliseconds();
        ASSERT_GE(now, last);
        last = now;
    }
    // start is taken after the clock is made, so its reading can't be below 250.
    std::this_thread::sleep_until(start + 250ms);
    EXPECT_GE(clock.milliseconds(), 250);
}

} // namespace
} // namespace pimsy
