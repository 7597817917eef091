/*
 * Checks the game's message boxes: which one is shown when several are asked for, and what their
 * buttons send or change. The game shows one message at a time. Notices queue up, other messages
 * replace what is shown, and a few, such as the one for an outdated game, give way to nothing
 * tested here. Tests show a message with its data, confirm or cancel it, and compare the message,
 * the newest request and the animals.
 */
#include "ShellTest.h"

#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/Economy.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InGame.h"

namespace pimsy {
namespace {

using enum PopupId;
using testing::ElementsAre;

class PopMsgTest : public ShellTest {
protected:
    PopMsgTest() { reachTitle(); }

    void show(PopupId id, PopupData data = {}) {
        game().showPopup(id, std::move(data));
        wait(0.2);
    }

    void ok() {
        // Messages with a single button and those that also offer a cancel use different OK
        // buttons.
        tap(shows("okBtn_r0000") ? "okBtn_r0000" : "okBtn0000");
        wait(0.2);
    }

    /// Confirms every message in turn, as a server that takes every request, and names them.
    std::vector<std::string> answerAll() {
        std::vector<std::string> names;
        // The limit ends the loop when a message keeps coming back, so the test fails instead of
        // hanging.
        while (!game().message().empty() && names.size() < 10) {
            names.emplace_back(game().message());
            ok();
            answer();
        }
        return names;
    }

    AnimalMgr& animals() { return AnimalMgr::getInstance(); }
};

TEST_F(PopMsgTest, NoticesWaitInOrderAndOtherMessagesReplace) {
    show(Attend, 2);
    for (const char* text : {"first", "second", "third"})
        show(Notice, text);
    EXPECT_TRUE(shows("Every day Event!\n2 RUBY present."));
    ok();
    EXPECT_TRUE(shows("first"));
    // Replaces "first", which is lost, while the queue behind it stays. Confirming the error
    // brings "second", and "third" follows, hence the two notices below.
    show(ConnErr);
    ok();
    EXPECT_TRUE(shows("second"));
    EXPECT_THAT(answerAll(), ElementsAre("notice", "notice"));
}

TEST_F(PopMsgTest, TheRetryOfASaveIsNeitherLostNorAskedTwice) {
    ConnectMgr::getInstance().startConn(Request::Save, 700);
    const Json save = sent();
    const std::size_t requests = fake.http.sent.size();
    fake.http.last().fail();
    show(ConnErr);
    show(ConnResave);

    // The plain error neither pushes the retry aside nor gets lost, and asking for the retry again
    // adds no second one. One more request goes out, with the same content as the failed save.
    EXPECT_THAT(answerAll(), ElementsAre("conn_resave", "conn_err"));
    EXPECT_EQ(fake.http.sent.size(), requests + 1);
    EXPECT_EQ(sent(), save);
}

TEST_F(PopMsgTest, AnOutdatedGameLeadsOnlyToTheStore) {
    show(VerErr, "9");
    show(ConnErr);
    ok();
    EXPECT_EQ(fake.calls.count("link"), 1);
    // The message outlasts its own OK, which opened the link, and the connection error did not
    // take its place.
    EXPECT_EQ(game().message(), "ver_err");
}

TEST_F(PopMsgTest, APurchaseIsSentOnlyWhenTheRubiesSuffice) {
    const struct {
        PopupId id;
        PopupData data;
        int price;
        const char* flag;
        const char* priceKey;
    } PURCHASES[] = {{AddSlot, 12, 12, "addSlot", nullptr},
                     {BuyAnimal, std::vector{41, 60}, 60, "buyAnimal", "buyCost"},
                     {Extend, 2, 100, "extend", "extendCost"}};

    for (const auto& [id, data, price, flag, priceKey] : PURCHASES) {
        SCOPED_TRACE(flag);
        const std::string owned = animals().getSaveData();
        // One ruby short must lead to the offer to buy more, with nothing sent or changed; the
        // exact price, set below, is enough.
        game().inGame().economy().setRuby(price - 1);
        show(id, data);
        ok();
        EXPECT_EQ(game().message(), "link_rubycharge");
        EXPECT_NE(sent()["info"]["flag"], flag);
        EXPECT_EQ(animals().getSaveData(), owned);

        game().inGame().economy().setRuby(price);
        show(id, data);
        ok();
        EXPECT_EQ(game().message(), "");
        EXPECT_EQ(sent()["info"]["flag"], flag);
        EXPECT_TRUE(!priceKey || sent()["value"][priceKey] == price);
        // Ends the request, so that none is in flight when the next case starts.
        fake.http.last().fail();
    }
}

TEST_F(PopMsgTest, AFailedPurchaseOrReleaseLeavesTheAnimalsAsTheyWere) {
    game().inGame().economy().setRuby(100);
    // Animals are separated by @ and addressed by position, so this fills positions 0 and 1 and
    // leaves 2 empty.
    animals().parse("3,10,20,4,1@2,0,0,4,1");
    const std::string before = animals().getSaveData();
    const auto sendAndFail = [&](PopupId id, std::vector<int> data, const char* start) {
        show(id, std::move(data));
        ok();
        EXPECT_THAT(sent()["value"]["animal"].get<std::string>(), testing::StartsWith(start));
        fake.http.last().fail();
        EXPECT_EQ(animals().getSaveData(), before);
    };
    // The request already carries the outcome: positions 0 and 1 are released, then position 2 is
    // bought for 20. The animals in memory must not keep that change once the request has failed.
    sendAndFail(ReleaseAnimal, {0, 1}, "0,10,20,0,0@0,0,0,0,0@0,");
    sendAndFail(BuyAnimal, {2, 20}, "3,10,20,4,1@2,0,0,4,1@1,");
}

TEST_F(PopMsgTest, AResetTakesTwoOksAndCancelGivesTheNicknameFieldBackOnce) {
    int givenBack = 0;
    const std::function<void()> giveBack = [&] { ++givenBack; };
    show(Reset, giveBack);
    ok();
    tap("cancelBtn0000");
    EXPECT_EQ(givenBack, 1);
    EXPECT_NE(sent()["info"]["flag"], "init");

    show(Reset, giveBack);
    ok();
    ok();
    // Still 1, since a confirmed reset must not hand the field back.
    EXPECT_EQ(givenBack, 1);
    EXPECT_EQ(sent()["info"]["flag"], "init");

    show(Reset, giveBack);
    show(ConnErr);
    EXPECT_EQ(givenBack, 2) << "a question that is replaced can no longer be cancelled";
}

TEST_F(PopMsgTest, TheBabysThumbnailShowsItsSexAndStaysWithinItsSpecies) {
    // Happiness of 150 gives the first of the two frames and 250 the second. 9000 must stay at the
    // second and not run on into later frames.
    for (const auto& [happy, frame] :
         {std::pair{150, "thumbAnimal0058"}, {250, "thumbAnimal0059"}, {9000, "thumbAnimal0059"}}) {
        animals().getItem(59).setHappy(happy);
        show(SellBaby, 59);
        EXPECT_TRUE(shows(frame)) << happy;
    }
    show(NoBaby);
    EXPECT_FALSE(shows("thumbAnimal0059"));
}

} // namespace
} // namespace pimsy
