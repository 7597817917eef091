/*
 * Runs the monkey from fixed seeds and checks that it gets far enough to be a real trial, then
 * that one seed gives equal tallies twice.
 */
#include "monkey/Monkey.h"

#include <gtest/gtest.h>

namespace pimsy {
namespace {

class ShortMonkey : public testing::TestWithParam<int> {};

// A failure is repeated by `pimsyland-monkey --seed N --frames 15000`.
TEST_P(ShortMonkey, FindsNoFault) {
    monkey::Tally reached = monkey::run(GetParam(), 15'000);
    EXPECT_GT(reached["screens"]["game"], 0);
    EXPECT_GE(reached["popups"].size(), 6U);
}

// The range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seed, ShortMonkey, testing::Range(1, 4),
                         [](const auto& seed) { return std::to_string(seed.param); });

TEST(Monkey, PlaysTheSameGameFromTheSameSeed) {
    EXPECT_EQ(monkey::run(4, 3000), monkey::run(4, 3000));
}

} // namespace
} // namespace pimsy
