/*
 * Settles a day's earnings on the result board and follows its timed steps: the counting, the
 * level-up, the OK button and the way to the shop. `earn` prepares the day in the shared holdings,
 * and `init` or `settleUnseen` must come after it. The waits are part of what is tested, since a
 * tap can come too early and later calls follow by timer.
 */
#include "game/menus/MenuTest.h"
#include "game/ui/menus/PopResult.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResultTest : public MenuTest {
protected:
    // Starting a new day first keeps the takings of an earlier call out of this one.
    void earn(int gold, int exp) {
        money.startDay();
        money.incGold(gold);
        money.incDayExp(exp);
    }

    PopResult& result = make<PopResult>();
};

TEST_F(ResultTest, TheOtherZoosAndBothBonusesJoinTheDay) {
    // The starters stay in zoo 1, with 20 in tips and facility levels that add up to 39; zoo 2 is played.
    items().setItem(FLOOR, 16);
    // Switches the screen and the item list to the second zoo together. The floor level set above
    // therefore stays with the first.
    items().parse(screen.zoo = 1);
    items().setItem(WAREHOUSE, 5);
    items().setItem(TABLE, 3);
    animal(A15 * 2).setLevel(1); // Has no cage, and earns nothing.
    random.script = {0.705};
    earn(199, 12);

    result.init();
    wait(1);
    const int other = 16 * 3 + 352;
    // The total of 599 is 400 from the other zoo plus 199, and the 28 points are 10 + 12 + 6.
    EXPECT_THAT(numbers("numTxt"), ElementsAre(other, 199, 0, 10, 12, 0));
    EXPECT_THAT(numbers("numILv"), ElementsAre(0, 6));
    EXPECT_THAT(numbers("numTxtR"), ElementsAre(599, 28));

    // 28 points reach level 3, whose bonus already counts.
    wait(1);
    // Level 3 adds 3 percent: 599 * 1.03 is 616.97, which is cut to 616.
    EXPECT_THAT(numbers("numILv"), ElementsAre(3, 6));
    EXPECT_THAT(numbers("numTxtR"), ElementsAre(616, 28));
    EXPECT_EQ(money.getDayGoldBack(), 616);
    for (const auto& [key, value] : {std::pair{"daygold", 616}, {"gold", 616}, {"exp", 28}, {"level", 3}})
        EXPECT_EQ(sent()["value"][key], value) << key;
}

// At level 1 the bonus turns 1000 into 1010, which beats 1005. The same day again only equals it,
// 998 comes to 1007 and beats just the old mark, and 1001 reaches 1011.
TEST_F(ResultTest, TheBadgeNeedsADayBetterThanEveryEarlierOne) {
    money.setBest(1005);
    for (const auto& [takings, best] : {std::pair{1000, true}, {1000, false}, {998, false}, {1001, true}}) {
        earn(takings, 0);
        result.init();
        wait(1);
        EXPECT_EQ(shows("best0000"), best) << takings;
    }
}

TEST_F(ResultTest, OkWaitsForTheLevelUpAndLeadsToTheShopOnce) {
    earn(0, 7);
    result.init();
    wait(3);
    EXPECT_TRUE(shows("levelup0000"));
    wait(1.8);
    tap("okBtn_r0000");
    EXPECT_THAT(screen.told, IsEmpty());

    // The tap at 4.8 seconds came too early; at 5 seconds the button works. The second of the two
    // taps must not start the closing again.
    wait(0.2);
    EXPECT_LE(find("okBtn_r0000")->bounds.bottom(), 416) << "the ad strip would cover it";
    tap("okBtn_r0000");
    tap("okBtn_r0000");
    wait(0.8);
    EXPECT_THAT(screen.told, ElementsAre("updateGame"));
    EXPECT_TRUE(result.visible);
    wait(0.2);
    EXPECT_THAT(screen.told, ElementsAre("updateGame", "startShop"));
    EXPECT_FALSE(result.visible);
}

TEST_F(ResultTest, NothingFollowsFromABoardThatWasDestroyed) {
    result.init();
    wait(1);
    tap("okBtn_r0000");
    // The shop would open about a second after OK, so destroying the board has to stop that step
    // too.
    result.destroy();
    wait(5);
    EXPECT_THAT(screen.told, ElementsAre("updateGame"));
    EXPECT_THAT(sounds(), ElementsAre("sound16"));
}

TEST_F(ResultTest, AnUnseenDayIsSettledAndSavedInSilence) {
    earn(300, 7);
    result.settleUnseen();
    wait(6);
    // Level 2 adds 2 percent to 300, and the bonus is in the saved sum although no board was
    // shown.
    EXPECT_EQ(sent()["value"]["daygold"], 306);
    EXPECT_FALSE(result.visible);
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(screen.told, IsEmpty());
}

} // namespace
} // namespace pimsy
