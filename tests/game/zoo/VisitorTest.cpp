/*
 * Follows visitors on their tour: what they do at a cage, what they buy, and how they leave, in
 * their own time or in flight. Their choices come from random.always, which the opening helpers
 * set only after startDay(). awaitVisitor() then runs the day until a visitor is in the wanted
 * state and hands it back for closer timing. An escape flag of false means that an animal is out,
 * and makes them flee.
 */
#include "game/zoo/ZooTest.h"

namespace pimsy {
namespace {

class Visitors : public ZooTest {
protected:
    /// Starts a day in a zoo whose only animals are a pair of rabbits with a baby, in the tour's first cage.
    /// The first visitor's roll there will be `draw`.
    void openWithRoll(double draw) {
        // The draw also picks the way round: below 0.5 the tour starts at cage 1, otherwise at
        // cage 5. The rabbits must be in whichever comes first.
        keepOnly({0, 1}, {.level = 1, .happy = 100, .pos = draw < 0.5 ? 1 : 5});
        startDay();
        for (Cage* cage : map.getVCage())
            cage->setBTime(20);
        random.always = draw;
    }

    /// Starts a day without animals, on which visitors try every stand.
    void openStands() {
        keepOnly({}, {});
        startDay();
        random.always = 0.2;
    }

    void sellOutDrinks() {
        while (map.getDrink().useFlag())
            map.getDrink().consume();
    }

    /// Today's gold without the entrance fees.
    [[nodiscard]] int sales() const {
        // The first fee falls at tick 60 and another every 574 ticks, the interval at level 1. At
        // tick 700 that makes 1 + 640 / 574 = 2 fees. The sum holds only from tick 60 on, and with
        // no facility built that shortens the interval.
        return money.getDayGold() - DayCycle::COME_COST * (1 + (zoo.day().dayTick() - 60) / 574);
    }
};

TEST_F(Visitors, TheRollAtACageDecidesWhatTheyDoAndPay) {
    // Several cases sit on either side of a limit. With MILEPOST at 0 a roll of 49 still stops to
    // look and 50 walks past; at level 18 that limit lies between 82 and 83.
    const struct {
        int roll;
        ItemCode built;
        int level;
        CusState state;
        int gold;
    } cases[] = {
        {13, SIGN, 0, CUS_TEASE, 0},    {13, SIGN, 1, CUS_LOOK, 112},     {19, FENCE1, 5, CUS_LOOK, 114},
        {20, TOBJ4, 0, CUS_LOOK, 74},   {29, TOBJ4, 1, CUS_WAIT, 0},      {49, MILEPOST, 0, CUS_LOOK, 74},
        {50, MILEPOST, 0, CUS_WALK, 0}, {82, MILEPOST, 18, CUS_LOOK, 74}, {83, MILEPOST, 18, CUS_WALK, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.roll);
        ItemMgr::getInstance().setData("", 0);
        build(expected.built, expected.level);
        // The half puts the draw in the middle of its percent, 13 becoming 0.135, so that rounding
        // cannot push it into the next one.
        openWithRoll((expected.roll + 0.5) / 100);
        const Cus& visitor = awaitVisitor(CUS_WALK);
        // A visitor's cell changes on arrival at a stop, not on the way, so this ends at the first
        // cage with the roll just made.
        until([&] { return visitor.cell() != GATE_CELL; });
        EXPECT_EQ(visitor.state(), expected.state);
        EXPECT_EQ(sales(), expected.gold);
        random.always = QUIET;
    }
}

TEST_F(Visitors, ATeaserStressesTheAnimalsForAsLongAsNobodyStopsIt) {
    openWithRoll(0.12);
    Cus& visitor = awaitVisitor(CUS_TEASE);
    EXPECT_EQ(until([&] { return visitor.state() == CUS_WALK; }), Cus::TRO_TIME);
    EXPECT_EQ(record(0).stress(), 19);

    awaitVisitor(CUS_WALK);
    openWithRoll(0.12);
    send({&awaitVisitor(CUS_TEASE)});
    EXPECT_EQ(zoo.getVCus().front()->state(), CUS_BUSY);
    EXPECT_EQ(money.getDayExp(), 1);
    // Left alone, the teaser brought the stress to 19; stopped early, it must stay under 10.
    EXPECT_LT(record(0).stress(), 10);
    awaitVisitor(CUS_WALK);
}

TEST_F(Visitors, ASnackIsSoldByTheKeeperOnlyIfSheBringsOne) {
    build(TOBJ4);
    openWithRoll(0.25);
    Cus& visitor = awaitVisitor(CUS_WAIT);
    // She comes with empty hands, so the visitor goes on waiting. The next round passes the snack
    // table first.
    send({&visitor});
    EXPECT_TRUE(visitor.wantsSnack());
    send({&map.table(TOBJ4), &visitor});
    EXPECT_EQ(sales(), 50);
    awaitVisitor(CUS_FEED);
    EXPECT_EQ(until([&] { return visitor.state() == CUS_WALK; }), Cus::FEED_TIME - 1);
}

TEST_F(Visitors, TheManagerSellsSnacksAndStopsTeasers) {
    build(TOBJ4);
    build(ALBA1);
    openWithRoll(0.25);
    awaitVisitor(CUS_FEED);
    EXPECT_EQ(sales(), 50);

    openWithRoll(0.12);
    awaitVisitor(CUS_BUSY);
    EXPECT_EQ(money.getDayExp(), 1);
    until([&] { return map.workers()[0]->cell() == Manager::POST; }, 300);
}

TEST_F(Visitors, TheyBuyFoodAndDrinks) {
    build(FOOD, 5);
    build(DRINK, 2);
    openStands();
    until([&] { return heard("sound3") == 1; });
    EXPECT_EQ(std::pair(sales(), map.getFood().mount()), std::pair(50, 2));
    until([&] { return heard("sound3") == 2; });
    // The total goes from 50 to 105, so this drink cost 55.
    EXPECT_EQ(std::pair(sales(), map.getDrink().mount()), std::pair(105, 2));
    until([&] { return map.getFood().mount() == 0; });
    // The food stand fills itself up to 3 within 21 ticks of selling out, without the keeper.
    EXPECT_EQ(until([&] { return map.getFood().mount() == 3; }), 21);
}

TEST_F(Visitors, OneWaitsAtTheEmptyDrinkStandUntilItIsFullAgain) {
    build(DRINK);
    openStands();
    sellOutDrinks();
    tap(map.getWarehouse());
    awaitVisitor(CUS_WAIT);
    tap(map.getDrink());
    until([&] { return map.getDrink().mount() == 3; });
    // The sale comes one tick after the stand is full, not with the last unit.
    EXPECT_EQ(sales(), 0);
    step();
    EXPECT_EQ(sales(), 50);
}

TEST_F(Visitors, OneThatGivesUpOrFleesFreesTheDrinkStand) {
    build(DRINK);
    for (const bool flees : {false, true}) {
        openStands();
        sellOutDrinks();
        const Cus& visitor = awaitVisitor(CUS_WAIT);
        EXPECT_FALSE(map.getDrink().checkUse());
        random.always = QUIET;
        // With no animal out, the visitor gives up after the whole WAIT_TIME; with one out, it
        // leaves on the next tick. Either way checkUse() must turn true again, or the stand would
        // stay taken.
        zoo.setEscapeFlag(!flees);
        EXPECT_EQ(until([&] { return visitor.state() != CUS_WAIT; }), flees ? 1 : Cus::WAIT_TIME);
        EXPECT_TRUE(map.getDrink().checkUse());
    }
}

TEST_F(Visitors, OneThatFleesBeforeItsFoodComesPaysNothing) {
    build(FOOD);
    openStands();
    awaitVisitor(CUS_BUSY);
    const int before = money.getDayGold();
    zoo.setEscapeFlag(false);
    until([&] { return zoo.getVCus().empty(); });
    // The sale is booked only when the food comes, so breaking off before that leaves the gold as
    // it was.
    EXPECT_EQ(money.getDayGold(), before);
    EXPECT_TRUE(map.getFood().checkUse());
}

TEST_F(Visitors, OneThatFleesBeforeItsFirstStopRunsBackToTheGate) {
    startDay();
    const Cus& visitor = awaitVisitor(CUS_WALK);
    // After 60 ticks it is well on its way, but its cell is still the gate's. The flight thus
    // begins and ends at the same cell, yet there is a real distance to run.
    step(60);
    ASSERT_EQ(visitor.cell(), GATE_CELL);
    zoo.setEscapeFlag(false);
    until([&] { return !visitor.visible; });
    EXPECT_LT(distance(visitor.position(), pointOf(GATE_CELL)), 21);
}

TEST_F(Visitors, OneThatLeavesCostsTheNextNoTick) {
    build(FLOOR, 18);
    startDay();
    until([&] { return zoo.getVCus().size() == 2; });
    const Cus& first = *zoo.getVCus()[0];
    const Cus& second = *zoo.getVCus()[1];
    Point before;
    // Keeps the second visitor's place from the tick before the first one vanishes, since on that
    // tick the condition ends before the assignment. The second must still have walked its 3
    // units; being skipped as the list shrinks would leave 0.
    until([&] { return !first.visible || (before = second.position(), false); });
    EXPECT_NEAR(distance(before, second.position()), 3, 1e-6);
}

} // namespace
} // namespace pimsy
