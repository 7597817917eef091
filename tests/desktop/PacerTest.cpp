/*
 * Feeds made-up times to the pacer and counts the frames that fall due, with no real waiting.
 */
#include "desktop/window/Pacer.h"

#include <gtest/gtest.h>

namespace pimsy {
namespace {

using namespace std::chrono_literals;

TEST(PacerTest, KeepsThirtyFramesASecondAndCatchesUpByFourAtMost) {
    Pacer::Moment now;
    Pacer pacer(now);
    int frames = 0;
    // The last step is at 9989 ms, after 299 whole thirtieths of a second, so the 300 include one
    // frame at the start.
    for (; now < Pacer::Moment(9990ms); now += 7ms)
        frames += pacer.take(now);
    EXPECT_EQ(frames, 300);

    // Of an hour's backlog four frames are given and the rest is dropped.
    now += 1h;
    EXPECT_EQ(pacer.take(now), 4);
    EXPECT_EQ(pacer.take(now), 0);
    EXPECT_LT(pacer.next(), now + 34ms);
}

} // namespace
} // namespace pimsy
