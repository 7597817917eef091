/*
 * Exercises the ranking panel: when its lists are fetched, how rows and pictures follow the chosen
 * tab, and how a visit starts and ends. Showing the panel or tapping a tab may send an item_action
 * request, which a test answers by hand, so it can also look at the state in between. RankMgr
 * decides about a new fetch from the held list and the last day's gold in the economy. Pictures
 * are separate requests that may be answered late or in another order.
 */
#include "game/manager/holdings/Economy.h"
#include "game/manager/online/RankMgr.h"
#include "game/net/Customer.h"
#include "game/screens/InGame.h"
#include "game/shell/ShellTest.h"

namespace pimsy {
namespace {

constexpr std::int64_t OWN_NUMBER = 9876543210; // Beyond 32 bits.
constexpr Point FIRST_ROW{200, 150};

class RankTest : public ShellTest {
protected:
    RankTest() {
        fake.device.phone = "010-1111-2222";
        fake.device.addressBook = {{"010-3333-4444", "Aunt May"}};
        Customer{std::to_string(OWN_NUMBER), "Me"}.write();
        reachTitle();
        answer(); // The attendance.
    }

    static Json entry(std::int64_t custno, int score = 100) {
        return {{"custno", custno}, {"nick", "P" + std::to_string(custno)}, {"score", score}, {"level", 2}};
    }

    /// Players 1 to `count`, each with a score of 100.
    static Json players(int count) {
        // Starts as an explicit array, so a count of 0 gives an empty list and not null.
        Json list = Json::array();
        for (int custno = 1; custno <= count; ++custno)
            list.push_back(entry(custno));
        return list;
    }

    /// The newest request in flight whose address holds that text, if any.
    [[nodiscard]] FakeHttp::Exchange* pending(std::string_view part) const {
        // Requests are kept in the order they were sent, so the last match is the newest. The
        // pointer stays usable while further requests are added, because the list holds pointers
        // to the exchanges.
        FakeHttp::Exchange* newest = nullptr;
        for (const auto& exchange : fake.http.sent)
            if (!exchange->ended && exchange->request.url.find(part) != std::string::npos)
                newest = exchange.get();
        return newest;
    }

    void answerRanking(const Json& list) {
        // The assertion ends only this helper, not the calling test, but it keeps a missing
        // request from being dereferenced.
        ASSERT_TRUE(pending("item_action"));
        pending("item_action")->answer(Json{{"result", {{"rank", list}}}}.dump());
    }

    void open(const Json& week) {
        game().showPopup(PopupId::Rank);
        answerRanking(week);
    }

    // The chosen tab shows frame 0000 and the others 0001. Tapping the chosen one counts too, as
    // that is how a list is asked for again.
    void tapTab(const std::string& clip) { tap(clip + (shows(clip + "0000") ? "0000" : "0001")); }
    void setLastDay(int gold) { game().inGame().economy().setDayGoldBack(gold); }

    void drag(Point from, Point by) {
        engine.touch(0, TouchPhase::Began, from);
        engine.touch(0, TouchPhase::Moved, from + by);
        step(2); // At rest again, so that it does not glide.
        engine.touch(0, TouchPhase::Ended, from + by);
        step();
    }

    [[nodiscard]] double topOf(std::string_view name) const { return find(name).value().bounds.y; }
};

TEST_F(RankTest, AListIsFetchedAgainOnlyWhenTheLastDayChangesThePlayersStanding) {
    const Json with = {entry(1, 900), entry(OWN_NUMBER, 500), entry(2, 100)};
    const Json without = {entry(1, 900), entry(2, 100)};
    // With the player in the list, the day must beat the player's own score: 500 does not, 501
    // does. Without the player it must beat the lowest score, 100. A friends list without the
    // player is not fetched again, a day of 0 gains nothing even against -5, and an empty list is
    // fetched again even at 0.
    const struct {
        const char* tab;
        Json list;
        int lastDay;
        bool fetched;
    } cases[] = {
        {"weekBtn", with, 500, false},        {"weekBtn", with, 501, true},
        {"weekBtn", without, 100, false},     {"weekBtn", without, 101, true},
        {"totalBtn", without, 101, true},     {"friendBtn", without, 101, false},
        {"friendBtn", with, 501, true},       {"totalBtn", Json::array({entry(1, -5)}), 0, false},
        {"totalBtn", Json::array(), 0, true},
    };
    open(with);
    for (const auto& [tab, list, lastDay, fetched] : cases) {
        SCOPED_TRACE(tab + (" after " + std::to_string(lastDay)) + list.dump());
        setLastDay(1000);
        // Makes the next tap fetch whatever the previous case left behind; answerRanking needs
        // that request in flight.
        RankMgr::getInstance().init();
        tapTab(tab);
        answerRanking(list);
        setLastDay(lastDay);
        tapTab(tab);
        EXPECT_EQ(game().loading(), fetched);
        if (game().loading())
            answerRanking(list);
    }
}

TEST_F(RankTest, AShorterAnswerDropsTheOldTailAndAnEmptyOneSaysSo) {
    game().showPopup(PopupId::Rank);
    EXPECT_FALSE(shows("Nobody here yet"));
    answerRanking(players(101));
    // Far beyond the end, so the list stops at its last row, which is the hundredth although 101
    // players were sent.
    drag(FIRST_ROW, {0, -9000});
    EXPECT_TRUE(shows("P100"));
    EXPECT_FALSE(shows("P101"));

    // A day of 101 beats the lowest score of 100, so both later taps of the same tab fetch again.
    setLastDay(101);
    tapTab("weekBtn");
    answerRanking(players(2));
    // Two rows are too short for the old scroll position, which must be pulled back until the
    // first row is nearly at its place.
    EXPECT_LT(topOf("P1"), FIRST_ROW.y);
    EXPECT_GT(topOf("P1"), FIRST_ROW.y - 30);
    EXPECT_FALSE(shows("P3"));

    tapTab("weekBtn");
    answerRanking(Json::array());
    EXPECT_FALSE(shows("P1"));
    EXPECT_TRUE(shows("Nobody here yet"));
}

TEST_F(RankTest, AFailedRequestNeverPassesOneTabsRowsOffAsAnothers) {
    open(Json::array());
    tapTab("totalBtn");
    answerRanking(players(1));
    EXPECT_FALSE(shows("timeLimit0000"));

    tapTab("friendBtn");
    // The total tab stays chosen together with its own rows, as the friends list never came.
    pending("item_action")->fail();
    EXPECT_EQ(game().message(), "conn_err");
    EXPECT_TRUE(shows("totalBtn0000") && shows("P1"));

    // The week list was empty, so reopening asks for it again. This failure has no earlier tab to
    // fall back on and must show the week tab without the total list's P1.
    game().hidePopup(PopupId::Rank);
    game().showPopup(PopupId::Rank);
    pending("item_action")->fail();
    EXPECT_TRUE(shows("weekBtn0000") && shows("totalBtn0001") && shows("timeLimit0000"));
    EXPECT_FALSE(shows("P1"));
}

TEST_F(RankTest, FriendsGoByTheirContactNamesAndCanBeInvited) {
    open(players(1));
    EXPECT_FALSE(shows("inviteIcon0001"));
    tapTab("friendBtn");
    Json list = players(2);
    // The server's numbers lack the hyphens and the leading zero: 1033334444 matches the contact
    // 010-3333-4444, and 1011112222 is the device's own number, so that row shows the player's
    // nickname.
    list[0]["mobile"] = "1033334444";
    list[1]["mobile"] = "1011112222";
    answerRanking(list);
    EXPECT_LT(topOf("Aunt May"), topOf("Me"));
    tap("inviteIcon0001");
    EXPECT_EQ(fake.calls.values("share", "body").size(), 1U);
}

TEST_F(RankTest, ALatePictureIsKeptButNotShownOnARowThatHasMovedOn) {
    open(Json::array({entry(OWN_NUMBER), entry(7)}));
    FakeHttp::Exchange* late = pending("http://game/fileupload/android/zoo/321/9876543210.profile_img");
    ASSERT_TRUE(late);
    pending("/7.profile_img")->answer("not a picture");
    // The first row now belongs to player 1, so the late picture of its former player must not
    // appear there.
    tapTab("totalBtn");
    answerRanking(players(1));
    late->answer("picture 75 75");
    EXPECT_FALSE(shows("9876543210.profile_img"));

    // The placeholder's bounds are noted first, since a 300 by 20 picture has to be fitted into
    // exactly that place.
    const Rect place = find("imagePic0000").value().bounds;
    pending("/1.profile_img")->answer("picture 300 20");
    EXPECT_EQ(find("1.profile_img").value().bounds, place);

    tapTab("weekBtn");
    EXPECT_TRUE(shows("9876543210.profile_img"));
    // The late picture was kept, so coming back to the tab sends no second request for it.
    EXPECT_FALSE(pending("9876543210.profile_img"));
    EXPECT_TRUE(shows("imagePic0000"));
}

TEST_F(RankTest, NumbersTooLargeForTheirPlacesShowAsTheLargestThatFit) {
    // Cutting off the leading digits of 100000 or 100 would leave zeros, so only nines may show.
    // The customer number is beyond 64 bits and must not stop the row from being listed.
    open(R"([{"custno": 1e99, "score": 100000, "level": 100}])"_json);
    EXPECT_TRUE(shows("numScore0009") && shows("numTxt0009"));
    EXPECT_FALSE(shows("numScore0000") || shows("numTxt0000"));
}

TEST_F(RankTest, TheListScrollsByFingerAndWheelAndOnlyATapVisits) {
    open(players(3));
    const double top = topOf("P2");
    // Three rows fit into the panel, so there is nothing to scroll.
    drag(FIRST_ROW, {0, -50});
    EXPECT_EQ(topOf("P2"), top);

    tapTab("totalBtn");
    answerRanking(players(20));
    // Two across and three up, five in all, scrolls without a visit, while the four straight up at
    // the end still count as a tap. The straight-line distance, 3.6 against 4, would order them
    // the other way.
    drag(FIRST_ROW, {2, -3});
    EXPECT_EQ(topOf("P2"), top - 3);
    EXPECT_EQ(game().screen(), Game::Screen::Intro);

    // This point lies outside the list, where the wheel must do nothing.
    engine.wheelTurned.emit({600, 300}, -1);
    EXPECT_EQ(topOf("P2"), top - 3);
    engine.wheelTurned.emit(FIRST_ROW, -1);
    EXPECT_LT(topOf("P2"), top - 3);

    drag(FIRST_ROW, {0, -4});
    EXPECT_EQ(game().screen(), Game::Screen::VisitHome);
}

TEST_F(RankTest, ThePanelComesBackFromAVisitAsItWasAndClosingItEndsTheVisit) {
    open(players(1));
    tapTab("totalBtn");
    answerRanking(players(20));
    // Scrolling by 150 brings P3 under FIRST_ROW, so the tap below visits that player.
    drag(FIRST_ROW, {0, -150});
    const double top = topOf("P3");
    tap(FIRST_ROW);
    EXPECT_FALSE(shows("boardRank0000"));
    EXPECT_TRUE(std::ranges::any_of(listScene(engine),
                                    [](const SceneNode& node) { return node.text.starts_with("P3"); }));

    game().backHome();
    EXPECT_TRUE(shows("totalBtn0000"));
    EXPECT_EQ(topOf("P3"), top);
    // Closing the panel ends the visit as well, so the game lands on the title and not in the
    // visited zoo.
    tap("backBtn0000");
    EXPECT_EQ(game().screen(), Game::Screen::Intro);
    EXPECT_FALSE(shows("boardRank0000"));
}

} // namespace
} // namespace pimsy
