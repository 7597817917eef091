/*
 * Follows a zoo's day from the first visitor through the close and the result to the shop, along
 * with the pause, the tutorial and leaving in the middle of it all. Much is judged by what is on
 * show: the helpers count scene nodes by the start of their frame names, and saves by the requests
 * sent. A tutorial begins when a zoo is initialized or switched to at level 1, so the level has to
 * be set before that call.
 */
#include "game/screens/zoo/ShopMarkers.h"
#include "game/zoo/ZooTest.h"

namespace pimsy {
namespace {

using testing::IsEmpty;

class Day : public ZooTest {
protected:
    /// The frames on show whose names start like this.
    [[nodiscard]] int countShown(std::string_view prefix) const {
        return static_cast<int>(std::ranges::count_if(
            listScene(engine), [prefix](const SceneNode& node) { return node.frame.starts_with(prefix); }));
    }

    [[nodiscard]] int savesSent() const {
        return static_cast<int>(std::ranges::count_if(fake.http.sent, [](const auto& exchange) {
            return exchange->request.form.at(0).value.find(R"("flag":"save")") != std::string::npos;
        }));
    }

    void untilClose() {
        until([&] { return zoo.gameState() == GAME_OVER_READY; });
    }

    /// Taps what the tutorial's arrow points at, until it reaches that step.
    void followArrow(int lastStep) {
        // The index is the tutorial step. Steps 0 to 12 use this list; from step 13 on, the target
        // is the first visitor.
        const MapObject* const targets[] = {&map.table(TOBJ1), &map.cage(1),        &map.table(TOBJ5),
                                            &map.cage(3),      &map.table(TOBJ6),   &map.cage(6),
                                            &map.table(TOBJ7), &map.cage(8),        &map.getWarehouse(),
                                            &map.table(TOBJ7), &map.getWarehouse(), &map.cleanerStand(),
                                            &map.cage(1)};
        // An optional without a value compares less than any number, so the loop also runs while
        // no step is set.
        while (zoo.tutorialStep() < lastStep) {
            until([&] { return countShown("arrow") == 1; });
            // The step can move on during the wait for the arrow, so it is read again before the
            // tap.
            const int now = zoo.tutorialStep().value();
            if (now == lastStep)
                break;
            tap(now < std::ssize(targets) ? *targets[now] : *zoo.getVCus().front());
            until([&] { return zoo.tutorialStep() > now; });
        }
    }

    void startTutorial() {
        money.setLevel(1);
        money.setExp(0);
        zoo.initialize();
    }
};

TEST_F(Day, VisitorsComeAsOftenAsTheZooIsPopular) {
    const struct {
        int level;
        int interval;
        int visitors;
    } cases[] = {{1, 574, 7}, {2, 564, 7}, {18, 333, 11}};
    for (const auto& expected : cases) {
        for (const ItemCode item : {FLOOR, GATE, TRASH1, TRASH2})
            build(item, expected.level);
        startDay();
        // The first visitor pays 250 on entry after 60 ticks, the second one interval later.
        // Nothing else is sold, so the day's gold is 250 for each visitor, such as 7 * 250 = 1750
        // at level 1.
        EXPECT_EQ(until([&] { return money.getDayGold() == 250; }), 60);
        EXPECT_EQ(until([&] { return money.getDayGold() == 500; }), expected.interval);
        untilClose();
        EXPECT_EQ(money.getDayGold(), 250 * expected.visitors);
        EXPECT_GT(zoo.day().dayTick(), DayCycle::DAY_TICKS) << "it waits for the last visitor";
        EXPECT_EQ(heard("sound2"), 1);
    }
}

TEST_F(Day, AVisitorWhoIsSeenOutTwiceComesBackAsOne) {
    for (const ItemCode item : {FLOOR, GATE, TRASH1, TRASH2})
        build(item, 18);
    startDay();
    Cus& visitor = awaitVisitor(CUS_WALK);
    // The second call must change nothing. If the visitor were given back twice, the same object
    // could be let in twice and fill both places in the list.
    zoo.outCus(visitor);
    zoo.outCus(visitor);
    until([&] { return zoo.getVCus().size() == 2; });
    EXPECT_NE(zoo.getVCus()[0], zoo.getVCus()[1]);
}

TEST_F(Day, TheResultComesThreeSecondsAfterTheCloseAndLeadsToTheShop) {
    startDay();
    untilClose();
    // Three seconds are 90 ticks, at 30 a second, and the save goes out as they end.
    EXPECT_EQ(until([&] { return savesSent() == 1; }), 90);
    wait(1);
    tap("okBtn_r0000");
    EXPECT_EQ(until([&] { return zoo.gameState() == GAME_SHOP; }), 29);
    wait(1);
    // countShown() matches by prefix, so the 8 markers with buy_mc0000 are among these 40.
    EXPECT_EQ(countShown("buy_mc"), 40);
    EXPECT_EQ(countShown("buy_mc0000"), 8);
}

TEST_F(Day, APauseHoldsTheClockAndEveryFigure) {
    startDay();
    tap(map.table(TOBJ1));
    // Tick 100 is past the first visitor's entry at 60, so front() has someone to return.
    untilTick(100);
    tap("pauseBtn0000");
    const auto moment = [&] {
        return std::tuple(zoo.day().dayTick(), keeper.boundsOnStage(),
                          zoo.getVCus().front()->boundsOnStage());
    };
    const auto paused = moment();
    wait(5);
    EXPECT_EQ(moment(), paused);
    tap("backBtn0000");
    // The tap that resumes the game lets one tick run, hence the 1.
    EXPECT_EQ(zoo.day().dayTick(), std::get<0>(paused) + 1);
}

TEST_F(Day, AMarkerThatWasPressedBeforeAPopupOpenedDoesNothing) {
    zoo.initialize();
    wait(1);
    const Point marker = ShopMarkers::positionOf(GATE);
    // The press lands on the marker, but the popup opens before the release, so press and release
    // together must not count as a tap on the marker.
    engine.touch(0, TouchPhase::Began, marker);
    zoo.showChargePop(ChargeTab::Gold);
    engine.touch(0, TouchPhase::Ended, marker);
    tap(marker); // The popup is still small, but its veil is not.
    EXPECT_FALSE(shows("shopImage0000"));
}

TEST_F(Day, WhatIsLowerOnTheStageIsDrawnInFront) {
    startDay();
    const Sprite& layer = *keeper.parent();
    // A child with a higher index is drawn later and so in front. The keeper starts in front of
    // this table and is behind it once she has gone up to cage 2.
    const auto inFrontOfTable = [&] { return layer.childIndex(keeper) > layer.childIndex(map.table(TOBJ5)); };
    EXPECT_TRUE(inFrontOfTable());
    send({&map.cage(2)});
    EXPECT_FALSE(inFrontOfTable());
}

TEST_F(Day, NothingOfOneShowingReachesTheNext) {
    // Each entry brings the zoo to a moment with something still pending, such as a sound, a sale
    // or a change of phase. The loop then leaves the zoo, opens a visit and waits to see whether
    // any of it comes through.
    const std::function<void()> moments[] = {
        [&] { startTutorial(); },
        [&] { startTutorial(), followArrow(11); },
        [&] { // A photo, and garbage to come.
            startDay();
            random.always = 0.15;
            awaitVisitor(CUS_LOOK);
            until([&] { return map.cage(1).order().has_value(); });
            keeper.takeHand(TOBJ1);
            map.cage(1).act(keeper);
        },
        [&] { // A portion of food to come.
            build(FOOD);
            keepOnly({}, {});
            startDay();
            random.always = 0.2;
            awaitVisitor(CUS_BUSY);
        },
        [&] { // The manager's warning to come.
            build(ALBA1);
            startDay();
            random.always = 0.12;
            const Cus& teaser = awaitVisitor(CUS_TEASE);
            until([&] { return map.workers().front()->cell() == teaser.cell(); });
        },
        [&] { // The chase music to come.
            record(0).setStress(80);
            startDay();
            map.cage(1).setBTime(20);
            random.always = 0;
            until([&] { return !zoo.getEscapeFlag(); });
        },
        [&] { // The shop phase to come.
            startDay(), untilClose(), wait(9), tap("okBtn_r0000");
        },
    };
    for (const auto& reach : moments) {
        // The tutorial entries lower the level to 1, which would turn the next entry's day into a
        // tutorial as well.
        money.setLevel(2);
        AnimalMgr::getInstance().parse("");
        reach();
        random.always = QUIET;
        zoo.disposeTemporarily();
        // Empties the record of calls, so that a sound found later can only have come after the
        // exit.
        fake.calls.take();
        wait(0.8); // On the title.
        zoo.initialize(VisitedZoo{"Host", 5});
        // The longest wait named here is the garbage's 450 ticks, or 15 seconds, and 20 seconds
        // outlast it.
        wait(20);
        EXPECT_THAT(sounds(), IsEmpty());
        EXPECT_EQ(zoo.gameState(), GAME_READY);
        EXPECT_EQ(countShown("arrow") + countShown("buy_mc") + countShown("gabage") + countShown("ready"), 0);
        EXPECT_TRUE(shows("Host"));
        EXPECT_TRUE(zoo.takesTouches());
    }
}

TEST_F(Day, LeavingBeforeTheResultSavesTheOwnZooOnceAndAtOnce) {
    startDay();
    untilClose();
    // The animals are read now because the visit replaces them with the host's. The save must hold
    // these, and the result that was due after 90 ticks must neither send a second save nor
    // appear.
    const std::string own = AnimalMgr::getInstance().getSaveData();
    zoo.initialize(VisitedZoo{.animal = "9,9,9,9,0"});
    wait(10);
    EXPECT_EQ(savesSent(), 1);
    EXPECT_THAT(fake.http.last().request.form.at(0).value, testing::HasSubstr(own));
    EXPECT_FALSE(shows("resultImage0000"));
}

TEST_F(Day, AVisitLeavesThePlayersMoneyOffTheStatusBar) {
    zoo.initialize(VisitedZoo{"Host", 1234, {}, "", 7});
    // The player's six digits of gold and three of ruby would change this count if they reached
    // the bar.
    const int digits = countShown("numTxt");
    money.setGold(123456);
    money.setRuby(789);
    // Zoos are counted from 0, so index 2 is greeted as zoo3.
    zoo.gotoOtherZoo(2);
    EXPECT_EQ(countShown("numTxt"), digits);
    EXPECT_EQ(countShown("numTxt0009"), 2);
    EXPECT_TRUE(shows(" welcome to zoo3"));
}

TEST_F(Day, TheTutorialAnswersOnlyTheObjectPointedAtAndEndsAtLevelTwo) {
    startTutorial();
    wait(2);
    fake.calls.take();
    // The arrow is at step 0, the table of TOBJ1, so taps on other objects stay silent.
    tap(map.table(TOBJ2));
    tap(map.cage(1));
    EXPECT_THAT(sounds(), IsEmpty());

    followArrow(15);
    untilClose();
    // A tutorial day brings experience but no gold, not even entrance fees.
    EXPECT_EQ(std::pair(money.getDayExp(), money.getDayGold()), std::pair(7, 0));
    wait(3);
    EXPECT_EQ(money.getLevel(), 2);
}

TEST_F(Day, TheArrowGoesWithTheTutorialDayEvenIfTheTeaserIsMissed) {
    startTutorial();
    // Stops before the tap of step 14, so the day closes with the tutorial unfinished.
    followArrow(14);
    untilClose();
    EXPECT_EQ(countShown("arrow"), 0);
    EXPECT_TRUE(zoo.tutoFlag()) << "until the shop phase";
    zoo.startShop();
    EXPECT_FALSE(zoo.tutoFlag());
}

TEST_F(Day, AZooSwitchAtLevelOneStartsATutorialThatCopesWithEmptyCages) {
    money.setLevel(1);
    zoo.initialize();
    zoo.startShop();
    zoo.gotoOtherZoo(1);
    wait(2);
    EXPECT_EQ(countShown("buy_mc"), 0);
    // This goes through the whole list of fixed targets, steps 0 to 12, and stops before a visitor
    // is needed.
    followArrow(13);
    untilClose();
}

} // namespace
} // namespace pimsy
