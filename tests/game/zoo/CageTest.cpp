/*
 * Plays out life in the cages, from orders, stress and garbage to births and escapes, counted to
 * the tick. A test fills the zoo with keepOnly() and build(), starts the day and steps the clock,
 * while random.always fixes what chance decides. Such a draw is set just before the tick that uses
 * it and then goes back to QUIET, so that it sets off nothing else. Results are read from the
 * animals' records, the day's figures and the sounds, and from GarbageMgr, whose counts are kept
 * per zoo and carry over into a new day.
 */
#include "game/zoo/ZooTest.h"

namespace pimsy {
namespace {

using testing::ElementsAre;

constexpr int RABBIT = 0, DOE = 1, PIG = 30, PANDA = 16, DOLPHIN = 52;

class Cages : public ZooTest {
protected:
    /// A day on which the lone animal of cage 2 has just broken out.
    void letEscape() {
        // The draw of 0 must meet the event tick alone, so the clock stops one tick short of it.
        // Once the pig is out, getEscapeFlag() is false; true means that no animal is loose.
        keepOnly({PIG}, {.level = 1, .stress = 81, .pos = 2});
        startDay();
        cage.setBTime(20);
        untilTick(Cage::EVENT_TIME - 1);
        random.always = 0;
        step();
        random.always = QUIET;
    }

    Cage& cage = map.cage(2);
    EscapeAnimal& runaway = map.getAnimal();
};

TEST_F(Cages, EachKindOfOrderIsServedFromItsTable) {
    const struct {
        int animal;
        double draw;
        ItemCode item;
        const char* sound;
        int garbage;
    } cases[] = {{RABBIT, 0.2, TOBJ1, "sound23", 1},  {PIG, 0.2, TOBJ2, "sound23", 1},
                 {DOLPHIN, 0.2, TOBJ3, "sound23", 1}, {RABBIT, 0.3, TOBJ5, "sound12", 0},
                 {PIG, 0.6, TOBJ6, "sound63", 0},     {DOLPHIN, 0.9, TOBJ7, "sound79", 0}};
    for (const auto& order : cases) {
        SCOPED_TRACE(order.item);
        keepOnly({order.animal}, {.level = 1, .stress = 20, .pos = 2});
        GarbageMgr::getInstance().setData("", 0);
        startDay();
        // The first order comes on tick 240, so the draw is set after 239 and applies to that one
        // tick.
        untilTick(239);
        EXPECT_EQ(cage.order(), std::nullopt);
        random.always = order.draw;
        step();
        random.always = QUIET;
        EXPECT_EQ(cage.order(), order.item);

        send({&map.table(order.item), &cage});
        // Serving takes 8 off the stress, here 20 - 8 = 12, whichever item was asked for.
        EXPECT_EQ(record(order.animal).stress(), 12);
        EXPECT_EQ(money.getDayExp(), 1);
        EXPECT_EQ(heard(order.sound), 1);
        EXPECT_THAT(keeper.hands(), ElementsAre(HAND_EMPTY, HAND_EMPTY));

        // One cage is occupied, so the next delay is 180 + 118 ticks, counted from the tick in which the
        // animal, calm again, is chosen.
        const int calming = until([&] { return cage.getFather().state == AnimalState::Chosen; });
        const int delay = until([&] { return cage.order().has_value(); });
        EXPECT_EQ(delay, 180 + 118 - 1) << "the tick of the choice is the first";
        const int waited = calming + delay;
        // Garbage is due 450 ticks after the serving. With a delay of 297 there are 152 - calming
        // ticks left up to tick 449, the last one without it.
        step(449 - waited);
        EXPECT_EQ(cage.gNum(), 0);
        step();
        EXPECT_EQ(cage.gNum(), order.garbage);
    }
}

TEST_F(Cages, AnOrderThatIsIgnoredAddsStressUntilTheAnimalFaintsForTheDay) {
    keepOnly({RABBIT}, {.level = 1, .stress = 80, .pos = 2});
    startDay();
    until([&] { return cage.order().has_value(); });
    EXPECT_TRUE(shows("cusPopIn0005"));
    // An order stands for 896 ticks, and letting it lapse raises the stress from 80 to 92.
    EXPECT_EQ(until([&] { return !cage.order(); }), 8 * 112);
    EXPECT_EQ(record(RABBIT).stress(), 92);
    EXPECT_EQ(heard("sound38"), 1);

    until([&] { return cage.getFather().state == AnimalState::Fainted; });
    // Sounds add up over the day, so a count for sound38 that is still 1 shows that no further
    // order lapsed in these 600 ticks.
    step(600);
    EXPECT_EQ(std::pair(heard("sound38"), heard("sound10")), std::pair(1, 1));
    EXPECT_EQ(cage.order(), std::nullopt);

    startDay();
    EXPECT_EQ(record(RABBIT).stress(), 50);
    EXPECT_EQ(cage.getFather().state, AnimalState::Idle);
}

TEST_F(Cages, NoAnimalCoversAnOrder) {
    keepOnly({RABBIT, DOE}, {.level = 1, .happy = HAPPY_MALE_BABY, .pos = 2});
    startDay();
    cage.orderAnimal(cage.getFather(), TOBJ1);
    const PopOrder& bubble = cage.getFather().getPopObj();
    EXPECT_EQ(bubble.x, cage.getFather().x + 37);
    // The bubble's parent is what lies directly in the cage. With the mother at index m the baby
    // has m + 1, so only a greater index puts the bubble in front of the whole family.
    EXPECT_GT(cage.childIndex(*bubble.parent()), cage.childIndex(cage.getMother()) + 1) << "the baby is next";
}

TEST_F(Cages, TapsPassThroughTheBannerToTheAnimalBehindIt) {
    // Codes come in pairs, the even one for the father and the odd one for the mother, so 2 * A13
    // is a father.
    keepOnly({2 * A13}, {.level = 1, .pos = 2});
    startDay();
    until([&] { return cage.order().has_value(); });
    wait(1);
    // Without an overlap of banner and animal the tap would prove nothing, so the test insists on
    // one and taps just inside its lower edge.
    const Rect hidden = find("alertPop0001").value().bounds.intersected(cage.getFather().boundsOnStage());
    ASSERT_FALSE(hidden.empty());
    tap(Point{cage.getFather().boundsOnStage().centre().x - 15, hidden.bottom() - 1});
    EXPECT_EQ(keeper.destination(), &cage);
}

TEST_F(Cages, GarbageStressesUntilTheKeeperCleansIt) {
    keepOnly({RABBIT, DOE}, {.level = 1, .pos = 2});
    // GarbageMgr counts cages from 0, so index 1 is cage 2.
    GarbageMgr::getInstance().setGarbage(1, 8);
    startDay();
    untilTick(Cage::EVENT_TIME);
    EXPECT_EQ(record(RABBIT).stress(), 8);
    EXPECT_EQ(record(DOE).stress(), 0) << "she is busy with her order";

    tap(map.cleanerStand());
    tap(cage);
    until([&] { return !cage.isClean; });
    // Each of the 8 pieces takes 29 ticks, 232 in all. The 1 is the tick in which the cleaning
    // began, already used up by the wait before.
    EXPECT_EQ(1 + until([&] { return cage.isClean; }), 8 * 29);
    EXPECT_EQ(GarbageMgr::getInstance().getSaveData(0), "0,0,0,0,0,0,0,0,0");
}

TEST_F(Cages, TheCleanerTakesTheNearestDirtyCageFirstAndReturnsToHisPost) {
    build(ALBA2);
    GarbageMgr::getInstance().setData("1,0,2,0,0,0,0,1,0", 0);
    startDay();
    std::vector<int> cleaned;
    until([&] {
        // isClean is false only while a cleaning is under way, not for a cage that is merely
        // dirty, so this records the cages in the order of his work. The look at back() keeps a
        // cage from being added again on every tick of its cleaning.
        for (const Cage* each : map.getVCage())
            if (!each->isClean && (cleaned.empty() || cleaned.back() != each->pos()))
                cleaned.push_back(each->pos());
        return cleaned.size() == 3 && map.workers()[1]->cell() == Cleaner::POST;
    });
    EXPECT_THAT(cleaned, ElementsAre(3, 8, 1));
    EXPECT_EQ(GarbageMgr::getInstance().getSaveData(0), "0,0,0,0,0,0,0,0,0");
}

TEST_F(Cages, TheKeeperCatchesARunawayAndCarriesItHome) {
    letEscape();
    ASSERT_FALSE(zoo.getEscapeFlag());
    EXPECT_EQ(runaway.position(), (Point{383, 140}));
    EXPECT_EQ(until([&] { return !runaway.resting(); }), EscapeAnimal::MOVE_TIME - 1)
        << "it has had one tick";
    EXPECT_EQ(std::pair(heard("music2"), heard("music3")), std::pair(1, 1));

    tap(runaway);
    EXPECT_EQ(heard("sound15"), 0) << "it cannot be tapped while it walks";
    tap(map.table(TOBJ8));
    until([&] { return runaway.resting(); });
    EXPECT_EQ(runaway.cell(), map.cage(1).cell());
    EXPECT_TRUE(zoo.getVCus().empty()) << "they have fled, and no more come";

    // The trash can empties her hands of goods but leaves her a carried animal, so the pig can
    // still be brought to its cage.
    send({&runaway, &map.trashCan()});
    EXPECT_THAT(keeper.hands(), ElementsAre(CARRY_B + PIG, HAND_EMPTY));
    send({&cage});
    EXPECT_TRUE(zoo.getEscapeFlag());
    // Coming home takes 40 off the stress of 81.
    EXPECT_EQ(record(PIG).stress(), 41);
    EXPECT_EQ(money.getDayExp(), 7);
    EXPECT_EQ(heard("music1"), 1);
}

TEST_F(Cages, TheManagerBringsARunawayHomeByHimself) {
    build(ALBA1);
    letEscape();
    until([&] { return zoo.getEscapeFlag(); }, 400);
    EXPECT_TRUE(cage.getFather().visible);
    EXPECT_FALSE(runaway.visible);
    EXPECT_EQ(money.getDayExp(), 5);
}

TEST_F(Cages, AnAnimalThatIsHomeWithinTheAlarmStartsNoChaseMusic) {
    letEscape();
    // The chase, music3, would follow the alarm. A return before that must cancel it and bring
    // back music1.
    cage.comebackHome(cage.getFather());
    wait(2);
    EXPECT_EQ(std::pair(heard("music1"), heard("music3")), std::pair(1, 0));
}

TEST_F(Cages, ADayCannotCloseWhileAnAnimalIsOut) {
    letEscape();
    untilTick(DayCycle::DAY_TICKS + 2000);
    EXPECT_EQ(zoo.gameState(), GAME_PLAY);
    // The gold stays at a single entrance fee, so nobody was let in while the pig was out.
    EXPECT_EQ(money.getDayGold(), DayCycle::COME_COST);
}

TEST_F(Cages, BreedingMissesByTheGradeAndThenBringsABaby) {
    keepOnly({PANDA, PANDA + 1}, {.level = 1, .happy = 99, .pos = 2});
    startDay();
    cage.setBTime(20);
    untilTick(Cage::EVENT_TIME - 1);
    // A draw of 0.4 misses and costs the mother two points, from 99 to 97. The two later events
    // run on QUIET, which leaves both parents at 200.
    random.always = 0.4;
    step();
    random.always = QUIET;
    EXPECT_EQ(record(PANDA + 1).happy(), 97);

    untilTick(3 * Cage::EVENT_TIME);
    EXPECT_EQ(std::pair(record(PANDA).happy(), record(PANDA + 1).happy()), std::pair(200, 200));
    until([&] { return shows("panda had a baby. Please celebrate panda"); }, 120);
    EXPECT_EQ(heard("sound11"), 1);
}

TEST_F(Cages, TheResetCancelsAHeartAndAReactionButGarbageGoesToTheZooThatWasFed) {
    keepOnly({RABBIT, DOE}, {.level = 1, .happy = 99, .pos = 2});
    startDay();
    cage.setBTime(20);
    untilTick(Cage::EVENT_TIME);
    cage.orderAnimal(cage.getFather(), TOBJ1);
    keeper.takeHand(TOBJ1);
    cage.act(keeper);
    cage.showArrow();

    zoo.gotoOtherZoo(1);
    // Garbage falls 450 ticks after the serving, or 15 seconds at 30 ticks a second, so 16 seconds
    // outlast it. It must be booked on cage 2 of zoo 0, where the animal was fed, although zoo 1
    // is on show by then.
    wait(16);
    EXPECT_EQ(cage.getFather().state, AnimalState::Absent);
    EXPECT_EQ(heard("sound11"), 0);
    EXPECT_TRUE(
        std::ranges::none_of(listScene(engine), [](auto& node) { return node.frame.starts_with("arrow"); }));
    EXPECT_EQ(GarbageMgr::getInstance().getSaveData(0), "0,1,0,0,0,0,0,0,0");
    EXPECT_EQ(GarbageMgr::getInstance().getSaveData(1), "0,0,0,0,0,0,0,0,0");
}

TEST_F(Cages, EverySpeciesCanBeShownInEveryMoodAndCarried) {
    for (int code = 0; code < MAX_ANIMAL; ++code) {
        keepOnly({code}, {.level = 1, .happy = 100, .pos = 2});
        zoo.updateGame();
        Animal& animal = *cage.parents()[code % 2];
        for (const Mood mood : {Mood::Medic, Mood::Tissue, Mood::Ball, Mood::Eat, Mood::Bad}) {
            animal.act(mood);
            engine.skeletonClock.step(5);
            ASSERT_EQ(animal.state, AnimalState::Idle) << code;
        }
        // Nothing is asserted from here on; the calls only have to run through for each code.
        animal.act(Mood::Angry);
        animal.act(Mood::Die);
        runaway.escapeCage(record(code));
        keeper.takeHand(carriedCode(record(code)));
        keeper.setDest(nullptr, {});
    }
}

TEST_F(Cages, AnAnimalShownAgainFadesFromItsLastPoseIntoItsCalmLoop) {
    keepOnly({RABBIT}, {.level = 1, .stress = 20, .pos = 2});
    startDay();
    const auto starry = [this] {
        return std::ranges::any_of(listScene(engine),
                                   [](auto& node) { return node.frame.starts_with("stars"); });
    };
    const Rect calmBar = find("miniBarBg0000").value().bounds;
    cage.getFather().act(Mood::Die);
    engine.skeletonClock.step(5);
    ASSERT_TRUE(starry());

    // Showing the zoo again blends the old pose into the new one, so the stars linger until the
    // skeleton clock has run another 0.15, while the bar must at once sit where the calm pose puts
    // it.
    zoo.updateGame();
    EXPECT_TRUE(starry()) << "the fade starts from the faint";
    EXPECT_EQ(find("miniBarBg0000").value().bounds, calmBar) << "placed by the calm pose";
    engine.skeletonClock.step(0.15);
    EXPECT_FALSE(starry());
}

TEST_F(Cages, AWorkerBackAtHisPostSetsOffInTheSameTickForWorkThatCameMeanwhile) {
    build(ALBA2);
    GarbageMgr::getInstance().setData("1,0,0,0,0,0,0,0,0", 0);
    startDay();
    const Alba& cleaner = *map.workers()[1];
    until([&] { return !map.cage(1).isClean; });
    until([&] { return map.cage(1).isClean; });
    // This garbage, in cage 3, arrives while he walks home. He finishes the walk, and on the very
    // tick that he reaches his post the cage is already his destination.
    GarbageMgr::getInstance().setGarbage(2, 1);
    until([&] { return cleaner.cell() == Cleaner::POST; });
    EXPECT_EQ(cleaner.destination(), &map.cage(3));
}

} // namespace
} // namespace pimsy
