/*
 * Covers the event list, the server clock with its countdown texts, and the friend list built from
 * the address book. The clock tests set a server time, let game time pass through frames or a
 * stall, and read the result. The friend tests fill the fake device first, because init() reads
 * the numbers from it.
 */
#include "game/manager/holdings/EvtMgr.h"
#include "game/manager/holdings/FriendMgr.h"
#include "game/util/AppInfo.h"
#include "support/GameTest.h"

#include <ctime>

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EvtMgrTest = GameTest;
using FriendMgrTest = GameTest;

TEST_F(EvtMgrTest, TakenEventsAreGivenOnceAndTheOthersStay) {
    EvtMgr& events = EvtMgr::getInstance();
    events.setEvtData(
        {{"notice", 0, 0, "first", ""}, {"check", 0, 0, "", ""}, {"notice", 0, 0, "second", ""}});
    const auto saying = [](const char* text) { return testing::Property(&EvtData::desc, text); };
    EXPECT_EQ(events.getEvtData(EVT_CHECK).size(), 1);
    // Passing true takes every event of that kind out of the list, which is why the same call then
    // finds none, while the check event stays.
    EXPECT_THAT(events.getEvtData(EVT_NOTICE, true), ElementsAre(saying("first"), saying("second")));
    EXPECT_THAT(events.getEvtData(EVT_NOTICE, true), IsEmpty());
    EXPECT_TRUE(events.hasEvent(EVT_CHECK));
}

TEST_F(EvtMgrTest, TheServerClockRunsOnTowardWednesday) {
    EvtMgr& events = EvtMgr::getInstance();
    // Time that passes before the server answers must not count: 2.5 seconds after 1000 the clock
    // reads 1002, with the fraction cut off.
    wait(3);
    events.setSvrTime(1000);
    wait(2.5);
    EXPECT_EQ(events.getSvrTime(), 1002);

    // 13 January 2026 is a Tuesday.
    for (const auto& [day, hour, minute, text] : {std::tuple{13, 23, 59, "1min."},
                                                  {13, 0, 1, "23hour"},
                                                  {14, 0, 0, "7day"},
                                                  {14, 0, 1, "6day"},
                                                  {15, 12, 0, "5day"}}) {
        // In std::tm the year counts from 1900 and a month left at zero is January. A tm_isdst of
        // -1 lets mktime work out summer time.
        std::tm local{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_year = 126, .tm_isdst = -1};
        events.setSvrTime(std::mktime(&local));
        // The week turns as Wednesday begins. Days and hours round down, so a minute past midnight
        // on Tuesday leaves 23 hours and 59 minutes and reads 23hour. At the turn itself a full
        // 7day begins.
        EXPECT_EQ(events.getRankLimitTime(), text);
    }
}

TEST_F(EvtMgrTest, AStallWithNoFramesMovesTheServerClockByItsLength) {
    // Ten minutes before the week ends on Wednesday 14 January 2026.
    std::tm local{.tm_min = 50, .tm_hour = 23, .tm_mday = 13, .tm_year = 126, .tm_isdst = -1};
    const std::int64_t answered = std::mktime(&local);
    EvtMgr& events = EvtMgr::getInstance();
    events.setSvrTime(answered);
    EXPECT_EQ(events.getRankLimitTime(), "10min.");

    // A stall of 236.5 seconds leaves a little over six of the ten minutes, shown as 7 because
    // minutes round up. The half second is not lost: another 0.5 brings the clock to 237.
    fake.app.stalledMs += 236'500;
    EXPECT_EQ(events.getSvrTime(), answered + 236);
    EXPECT_EQ(events.getRankLimitTime(), "7min.");
    wait(0.5);
    EXPECT_EQ(events.getSvrTime(), answered + 237);
}

TEST_F(EvtMgrTest, TimeLeftRoundsOnlyMinutesUp) {
    AppInfo::LANG = "ko";
    // 61 seconds round up to 2 minutes and 3599 to 60, still short of an hour. 200000 seconds are
    // about 2.3 days and read as 2.
    for (const auto& [seconds, text] : {std::pair{0, "0분 남음"},
                                        {61, "2분 남음"},
                                        {3599, "60분 남음"},
                                        {7200, "2시간 남음"},
                                        {200000, "2일 남음"}})
        EXPECT_EQ(EvtMgr::getLimitTimeTxt(seconds), text);
    AppInfo::LANG = "en";
}

TEST_F(FriendMgrTest, NumbersAreNormalisedAndTheFirstNameOfEachIsKept) {
    FriendMgr& friends = FriendMgr::getInstance();
    // Punctuation, the country code and a leading zero are dropped, so Ann and Twin share
    // 1022223333 and the first name wins. 119 is left out.
    fake.device.addressBook = {{"+82 10-2222-3333", "Ann"}, {"01022223333", "Twin"}, {"119", "Short"}};
    friends.init("Me");
    friends.setMyNick("Nobody");
    EXPECT_THAT(friends.getFriNumber(), IsEmpty());

    // The player's own number, once known, heads the list and carries the nickname. Without it
    // even the address book is not taken in.
    fake.device.phone = "555-1234";
    friends.init("Me");
    friends.setMyNick("Renamed");
    EXPECT_THAT(friends.getFriNumber(), ElementsAre("5551234", "1022223333"));
    EXPECT_EQ(friends.getFriNameAsNumber("5551234"), "Renamed");
    EXPECT_EQ(friends.getFriNameAsNumber("1022223333"), "Ann");
    EXPECT_EQ(friends.getFriNameAsNumber("119"), "");
}

} // namespace
} // namespace pimsy
