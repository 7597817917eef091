/*
 * Checks the easing curves alone, then runs tweens and delayed calls by stepping the engine at 30
 * steps a second. The returned Handle is what keeps either going: resetting or overwriting it ends
 * the work before its callback.
 */
#include "engine/tween/Tween.h"
#include "support/GameTest.h"

namespace pimsy {
namespace {

using Tweens = GameTest;

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : {Ease::Linear, Ease::QuadOut, Ease::BackIn, Ease::BackOut, Ease::BackInOut,
                            Ease::BounceOut, Ease::ElasticOut}) {
        EXPECT_NEAR(eased(ease, 0), 0, 1e-9);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(eased(ease, i / 1000.0), eased(ease, (i + 1) / 1000.0), 0.02)
                << static_cast<int>(ease) << " at " << i;
    }
    EXPECT_LT(eased(Ease::BackIn, 0.3), 0);
    EXPECT_GT(eased(Ease::BackOut, 0.7), 1);
}

TEST_F(Tweens, ATweenLandsExactlyAndANewOneReplacesIt) {
    double value = 10;
    int done = 0;
    Handle tween = Tween(1, Ease::Linear).to(value, 40).then([&] { ++done; }).start();
    step(15);
    EXPECT_DOUBLE_EQ(value, 25);

    // Overwriting the handle drops the first tween half way, at 10 + 30 / 2 = 25, so done gets 10
    // and never 11.
    tween = Tween(0.25, Ease::BackOut).to(value, 0.1).then([&] { done += 10; }).start();
    step(60);
    EXPECT_EQ(value, 0.1);
    EXPECT_EQ(done, 10);
    EXPECT_FALSE(tween.active());
}

TEST_F(Tweens, DelayedCallsKeepTimeWhileTheEngineIsStoppedAndCanCancelEachOther) {
    std::vector<std::int64_t> frames;
    Handle cancelled;
    Handle call = delayedCall(0.1, [&] {
        frames.push_back(engine.clock.frames());
        cancelled.reset();
        call = delayedCall(0.7, [&] { frames.push_back(engine.clock.frames()); });
    });
    cancelled = delayedCall(0.1, [] { FAIL() << "was cancelled in the same frame"; });
    engine.stop();
    step(60);
    // 0.1 s is 3 frames, and 0.7 s from there is 21 more, which makes 24.
    EXPECT_THAT(frames, testing::ElementsAre(3, 24));
}

} // namespace
} // namespace pimsy
