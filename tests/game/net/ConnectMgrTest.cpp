/*
 * Tests the server client against a fake network: a test starts a request, reads the JSON in its
 * first form field, answers or fails it, and compares the holdings, the messages and the request
 * that follows. An answer can send the next request at once, so `sent` and `answer` turn to the
 * latest one, and a test that needs an older request keeps its exchange. Known customers come from
 * a private file that the client reads in `setGame`. What one request puts into the envelope can
 * stay for the next, so the order of calls matters.
 */
#include "game/net/ClientListeners.h"

#include "game/BuildSettings.h"
#include "game/Main.h"
#include "game/manager/holdings/EvtMgr.h"
#include "game/manager/holdings/FriendMgr.h"
#include "game/net/Links.h"
#include "support/GameTest.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Numbers come both as text and as numbers, and one list is empty and another null. Loading has to
// cope with this mix.
const Json LOADED =
    R"({"level": "3", "exp": 30, "gold": "1200", "ruby": 7, "best": 900, "volume": 9, "extend": 1,
    "item1": "2,3", "item2": "", "animal": "4,0,0,2,0", "gbg1": "0,5", "gbg2": null, "mobile": "1011112222"})"_json;

// Works on a copy, so LOADED stays whole. `update` replaces a key that exists and adds one that
// doesn't.
Json with(Json object, const Json& changes) {
    object.update(changes);
    return object;
}

class ConnectMgrTest : public GameTest {
protected:
    ConnectMgrTest() {
        AppInfo::DEVICE_ID = "device-1";
        AppInfo::AD_ID = "ad-1";
        AppInfo::GAME_VERSION = 1.3;
        client().setGame(above, above, above);
    }

    // The file has to be written before `setGame`, which reads it. Everything after the first bar
    // is the nickname, so "42|A|nn" gives "A|nn".
    void beKnown(const std::string& file = "42|Ann") {
        writePrivateString(CUSTOMER_FILE, file);
        client().setGame(above, above, above);
    }

    // Both parts are sent even when empty, so a test that omits one still gives a well-formed
    // answer.
    void answer(const Json& result = Json::object(), const Json& info = Json::object()) {
        fake.http.last().answer(Json{{"info", info}, {"result", result}}.dump());
    }

    Json sent() { return Json::parse(fake.http.last().request.form.at(0).value); }

    std::vector<std::string> flags() {
        std::vector<std::string> all;
        for (const auto& exchange : fake.http.sent)
            all.push_back(Json::parse(exchange->request.form.at(0).value)["info"]["flag"]);
        return all;
    }

    ClientListeners above;
};

TEST_F(ConnectMgrTest, AFirstStartMakesAnAccountAndCarriesTheEnvelopeOver) {
    fake.tnk.answers["is_wifi"] = "true";
    fake.device.phone = "010-1111-2222";
    sideRandom.script = {0.25};
    client().chkVersion(above);
    const HttpRequest& first = fake.http.last().request;
    EXPECT_EQ(first.url, "http://portal/minigame/game_action6.php");
    EXPECT_EQ(first.query, (FormFields{{"ran", "0.25"}}));
    EXPECT_THAT(first.form, ElementsAre(testing::Field(&FormField::name, "myObject")));
    // Without a customer file there is no number to send yet.
    EXPECT_FALSE(sent()["info"].contains("ucode"));

    answer({{"version", 1.3}});
    // The version check leads straight to the events, and the loading overlay stays up across
    // both.
    EXPECT_TRUE(above.loading);
    answer(Json::array(), {{"svrtime", "1000"}});
    EXPECT_FALSE(above.loading);
    client().startConn(Request::UState, "Mopamo");
    // State 0 makes the client ask for a new account and then load it. The number arrives as a
    // JSON number but is sent and stored as text.
    answer({{"user_state", 0}}, {{"ucode", 1000000001}});
    answer();

    EXPECT_EQ(fake.http.last().request.url, "http://game/android/zoo/item_action_v1.1.php");
    // The load still carries what earlier requests put into the envelope, such as the nickname
    // given to `UState`. A fresh client would send little more than the flag and the customer
    // number.
    EXPECT_EQ(sent(), R"({"info": {"flag": "load", "ucode": "1000000001", "pub": "IXO", "gid": "M0011"},
        "value": {"adid": "ad-1", "iswifi": "true", "lang": "en", "id": "device-1", "nick": "Mopamo"}})"_json);
    answer(LOADED);
    EXPECT_THAT(flags(), ElementsAre("verchk", "evt", "ustate", "init", "load"));
    EXPECT_THAT(above.told, ElementsAre("title", "game"));
    EXPECT_EQ(readPrivateString(CUSTOMER_FILE), "1000000001|Mopamo");
    // The own phone number is kept without its dashes and leading zero: 010-1111-2222 becomes
    // 1011112222.
    EXPECT_EQ(FriendMgr::getInstance().getFriNameAsNumber("1011112222"), "Mopamo");
}

TEST_F(ConnectMgrTest, AKnownCustomerAttendsBeforeTheTitleComesAlive) {
    beKnown("42|A|nn");
    fake.device.phone = "010-1111-2222";
    client().chkVersion(above);
    // A version that isn't a number doesn't stop the start; the events are asked for next.
    answer({{"version", "soon"}});
    // The 5 is no event and is passed over, while "attend2" leads to an attendance request worth 2
    // rubies.
    answer(R"([{"type": "attend2", "sdate": "1", "desc": "twice"}, 5])"_json, {{"svrtime", 1000}});
    EXPECT_EQ(sent()["value"]["evtruby"], 2);
    EXPECT_EQ(EvtMgr::getInstance().getSvrTime(), 1000);
    EXPECT_EQ(FriendMgr::getInstance().getFriNameAsNumber("1011112222"), "A|nn");
    EXPECT_THAT(above.told, IsEmpty());

    // The title waits for this answer, which is why nothing had been told before it.
    answer({}, {{"errcode", "TRUE"}});
    EXPECT_TRUE(client().getAttend());
    EXPECT_THAT(above.told, ElementsAre("title"));
}

TEST_F(ConnectMgrTest, AnUnreadableCustomerFileAndAUselessDeviceIdStillFindAnAccount) {
    // The length is given because the text starts with a zero byte, where a plain literal would
    // end. The literal is split because the digits 42 would otherwise be read as part of the hex
    // escape.
    fake.storage.files[CUSTOMER_FILE] = std::string("\0\x20"
                                                    "42|A",
                                                    6);
    client().setGame(above, above, above);
    EXPECT_EQ(client().getCustno(), "");

    AppInfo::DEVICE_ID = "null";
    sideRandom.script = {0.125};
    client().startConn(Request::UState, "Mopamo");
    // State 2 without a number leaves the customer unknown, but it is no failure: no message
    // appears and no request follows.
    answer({{"user_state", 2}});
    EXPECT_EQ(client().getCustno(), "");
    EXPECT_THAT(above.popups, IsEmpty());

    // The number has to serve this session even when it can't be written to the file.
    fake.storage.writable = false;
    client().startConn(Request::UState, "Mopamo");
    // The device id "null" is of no use, so the id is made from the random number: 0.125 gives
    // 125.
    EXPECT_EQ(sent()["value"]["id"], "none125");
    // State 1, here sent as text, goes straight to the load, where state 0 would ask for an
    // account first.
    answer({{"user_state", "1"}}, {{"ucode", "77"}});
    EXPECT_THAT(flags(), ElementsAre("ustate", "ustate", "load"));
    EXPECT_EQ(sent()["info"]["ucode"], "77");
}

TEST_F(ConnectMgrTest, WhatIsLoadedIsWhatIsSaved) {
    beKnown();
    client().startConn(Request::Load, 0);
    // A level below 1 is raised to 1, as the save further down shows.
    answer(with(LOADED, {{"level", -4}}));
    EXPECT_EQ(above.money.getBest(), 900);
    EXPECT_EQ(above.money.getVolume(), 9);
    EXPECT_EQ(above.money.getExtend(), 1);
    EXPECT_EQ(above.money.getRuby(), 7);

    client().startConn(Request::SSave, 250);
    EXPECT_FALSE(client().getSaveFlag());
    Json value = sent()["value"];
    // One record was loaded, and the save fills up the others with zeros.
    EXPECT_THAT(value["animal"].get<std::string>(), testing::StartsWith("4,0,0,2,0@0,0,0,0,0@"));
    // The loaded text for the second zoo was empty and the third had none, so both are expected at
    // the starting levels, read here from the third.
    const std::string startLevels = ItemMgr::getInstance().getSaveData(2), clean = "0,0,0,0,0,0,0,0,0";
    value.erase("animal");
    // The short garbage text "0,5" comes back as nine numbers, with zeros for those not loaded.
    // The 250 passed to the request is the day's gold.
    EXPECT_EQ(value, (Json{{"level", 1},
                           {"exp", 30},
                           {"gold", 1200},
                           {"daygold", 250},
                           {"item1", "2,3"},
                           {"item2", startLevels},
                           {"item3", startLevels},
                           {"gbg1", "0,5,0,0,0,0,0,0,0"},
                           {"gbg2", clean},
                           {"gbg3", clean}}));
    answer();
    EXPECT_TRUE(client().getSaveFlag());
    // The answer to `SSave` is what ends the shop, so "endShop" comes after the "game" of the
    // load.
    EXPECT_THAT(above.told, ElementsAre("game", "endShop"));
}

TEST_F(ConnectMgrTest, EachTypeGoesOutWithItsFlagAndKeys) {
    struct Case {
        Request type;
        ConnectMgr::Argument extra;
        const char* flag;
        Json value;
        // Whether the request puts up the loading overlay; three of the cases below work without
        // it.
        bool overlay = true;
    };
    fake.device.phone = "01011112222";
    for (const Case& each : std::vector<Case>{
             {Request::RubyInfo, {}, "rubyinfo", Json::object(), false},
             {Request::Attend, {}, "attend", Json::object()},
             {Request::SetNick, "핌지", "setNick", {{"nick", "핌지"}}},
             {Request::AddSlot, {}, "addSlot", Json::object()},
             {Request::BuyAnimal,
              40,
              "buyAnimal",
              {{"buyCost", 40}, {"animal", AnimalMgr::getInstance().getSaveData()}}},
             {Request::RandomAnimal, "R", "randomAnimal", {{"flag", "R"}}, false},
             {Request::Extend, 50, "extend", {{"extendCost", 50}}},
             {Request::UserUpdt, {}, "userupdt", {{"mobile", "1011112222"}}, false},
             {Request::Week, {}, "rank_week", {{"sidx", 0}, {"lcnt", 50}}},
             {Request::Total, {}, "rank_total", {{"sidx", 0}, {"lcnt", 50}}},
             {Request::Friend, {}, "rank_friend", {{"sidx", 0}, {"lcnt", 50}, {"friend", {"1011112222"}}}},
             {Request::Gold, 3, "charge", {{"cflag", "RTG"}, {"value", "G3"}}},
         }) {
        // New instances give each case an empty envelope, so the comparison finds just the keys of
        // its own type. The customer has to be set up again afterwards, because the old client is
        // gone.
        dropInstances();
        beKnown();
        FriendMgr::getInstance().init("Ann");
        client().startConn(each.type, each.extra);
        EXPECT_EQ(sent(), (Json{{"info", {{"flag", each.flag}, {"ucode", "42"}}}, {"value", each.value}}));
        EXPECT_EQ(above.loading, each.overlay) << each.flag;
    }
}

TEST_F(ConnectMgrTest, ABadAnswerIsAFailureAndNothingOfItIsApplied) {
    // The number in the envelope contains the bar that separates the parts of the customer file,
    // so it must not be taken over.
    const auto result = [](const Json& inside) {
        return Json{{"info", {{"ucode", "4|2"}}}, {"result", inside}}.dump();
    };
    beKnown();
    const std::string before = playerState(above.money);
    std::vector<Request> failures;
    const Handle listening = client().failed.connect([&](Request type) { failures.push_back(type); });
    // The bodies range from no JSON at all to answers with a single wrong or absent value. In the
    // load with "two" for `extend` the other values are good, so nothing may be applied before the
    // whole answer has been read. The same goes for answers that bring just one count, such as the
    // one to `AddSlot`.
    for (const auto& [type, body] : std::vector<std::pair<Request, std::string>>{
             {Request::Load, "<html>"},
             {Request::Load, std::string(100000, '[') + std::string(100000, ']')},
             {Request::Load, result(nullptr)},
             {Request::Load, result(with(LOADED, {{"extend", "two"}}))},
             {Request::Load, result(with(LOADED, {{"animal", Json::array()}}))},
             {Request::Save, R"({"info": {"errcode": "FALSE"}})"},
             {Request::SSave, ""},
             {Request::ReleaseAnimal, "[]"},
             {Request::UState, result({{"user_state", 1}})},
             {Request::RubyInfo, result({{"ruby", true}})},
             {Request::AddSlot, result({{"ruby", 1}})},
             {Request::Extend, result({{"extend", 1}})},
             {Request::Gold, result({{"ruby", 1}})},
             {Request::RandomAnimal, result({{"rand", 6}, {"ruby", 1}, {"gold", 1}})},
             {Request::Evt, result(Json::array())},
             {Request::Week, result({{"rank", "none"}})},
         }) {
        // Cut short, because one of the bodies is 200000 characters long.
        SCOPED_TRACE(body.substr(0, 200));
        client().startConn(type);
        testing::internal::CaptureStderr();
        fake.http.last().answer(body);
        // A failure writes exactly one line. Reading the captured text also ends the capture,
        // which starts again in the next round.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*failed: [^\n]+\n"));
        // The lists are emptied as they are read, so the next case starts from nothing. Only
        // `Save` offers to send again; `SSave` gets the ordinary error.
        EXPECT_THAT(std::exchange(above.popups, {}),
                    ElementsAre(type == Request::Save ? PopupId::ConnResave : PopupId::ConnErr));
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre(type));
        EXPECT_FALSE(client().getSaveFlag() || above.loading);
        EXPECT_EQ(playerState(above.money), before);
    }
    EXPECT_THAT(above.told, IsEmpty());
    EXPECT_THAT(above.receipts, IsEmpty());
}

TEST_F(ConnectMgrTest, ASaveThatTimesOutIsCancelledAndResentWordForWord) {
    client().startConn(Request::Save, 700);
    // Kept because the ruby request below becomes the latest one, and the resent text is compared
    // with this form.
    const auto save = fake.http.sent.back();
    // Nothing happens for 299 steps, and the next one ends the request.
    step(299);
    EXPECT_THAT(above.popups, IsEmpty());
    step();
    EXPECT_TRUE(save->ended);

    // A different request is answered in between. It must neither pass for the save nor change the
    // text that is sent again.
    client().startConn(Request::RubyInfo);
    answer({{"ruby", 3}});
    EXPECT_FALSE(client().getSaveFlag());
    // The first attempt fails and the second is answered. With the time-out this makes two
    // messages in all.
    for (int attempt = 0; attempt < 2; ++attempt) {
        client().resendSave();
        EXPECT_TRUE(above.loading);
        EXPECT_EQ(fake.http.last().request.form, save->request.form);
        attempt == 0 ? fake.http.last().fail() : answer();
    }
    // A timer left over from an earlier attempt would bring a third message during this wait.
    wait(11);
    EXPECT_THAT(above.popups, ElementsAre(PopupId::ConnResave, PopupId::ConnResave));
    EXPECT_TRUE(client().getSaveFlag());
}

TEST_F(ConnectMgrTest, TheInviteAbandonsTheOwnNumberWhichStillArrives) {
    beKnown();
    fake.device.phone = "01011112222";
    FriendMgr::getInstance().init("Ann");
    client().startConn(Request::Load);
    // An empty number in the answer makes the client send its own at once, without being asked.
    answer(with(LOADED, {{"mobile", ""}}));
    const auto ownNumber = fake.http.sent.back();
    wait(5);
    // The second call comes while the first invite is under way and sends nothing.
    client().chkFriendPresent();
    client().chkFriendPresent();
    EXPECT_THAT(flags(), ElementsAre("load", "userupdt", "friend"));
    EXPECT_EQ(fake.http.last().request.url, "http://game/android/zoo/friend_invite.php");
    EXPECT_EQ(sent()["value"], (Json{{"friend", {"1011112222"}}}));

    // The abandoned request is neither cancelled nor timed out. Its failure brings no message and
    // leaves up the overlay, which belongs to the invite.
    wait(9);
    EXPECT_FALSE(ownNumber->ended);
    ownNumber->fail();
    EXPECT_TRUE(above.loading);
    answer({{"reward", 12}});
    // The reward is the new count and isn't added: 7 rubies were loaded, and the result is 12, not
    // 19.
    EXPECT_EQ(above.money.getRuby(), 12);
    EXPECT_THAT(above.popups, IsEmpty());
    EXPECT_FALSE(above.loading || client().getSaveFlag());
}

TEST_F(ConnectMgrTest, AnInviteWithoutFriendsLeavesTheRubies) {
    above.money.setRuby(9);
    client().chkFriendPresent();
    // With no friends to name, the list holds a single "1" instead of being empty.
    EXPECT_EQ(sent()["value"]["friend"], Json::array({"1"}));
    // A reward of 0 means no change; it must not be taken as a new count.
    answer({{"reward", 0}});
    EXPECT_EQ(above.money.getRuby(), 9);
}

TEST_F(ConnectMgrTest, ADrawIsSavedBeforeAWaitingRubyCountGoesOut) {
    client().startConn(Request::RandomAnimal, "G");
    // The two ruby requests wait for the draw and go out as one, after the save that the draw
    // brings with it.
    client().startConn(Request::RubyInfo);
    client().startConn(Request::RubyInfo);
    random.script = {0.99};
    answer({{"rand", "5"}, {"ruby", 4}, {"gold", 60}});
    EXPECT_EQ(client().getRandAnimal()->code(), 59);
    EXPECT_EQ(client().getAnimalLvType(), 0);
    EXPECT_EQ(above.receipts.at(0).second.gold, 60);
    // The drawn animal, code 59, is the last record and already has level 1 in this save, before
    // the player has seen more than the answer.
    EXPECT_THAT(sent()["value"]["animal"].get<std::string>(), testing::EndsWith("@1,0,0,0,0"));
    EXPECT_FALSE(client().getSaveFlag());

    answer();
    EXPECT_TRUE(client().getSaveFlag());
    answer({{"ruby", 8}});
    EXPECT_THAT(flags(), ElementsAre("randomAnimal", "save", "rubyinfo"));
    EXPECT_EQ(above.money.getRuby(), 8);

    // Starting another draw clears the result of the last one, so an old animal can't be read
    // while the answer is awaited.
    client().startConn(Request::RandomAnimal, "G");
    EXPECT_EQ(client().getRandAnimal(), nullptr);
}

TEST_F(ConnectMgrTest, OnlyAFailurePutsBackWhatWasChanged) {
    beKnown();
    fake.device.phone = "01011112222";
    FriendMgr::getInstance().init("Ann");
    // The new nickname counts at once, in the friend list too. A failure restores the old one in
    // both places, and the file is checked for "Bob" after a good answer.
    client().startConn(Request::SetNick, "Bob");
    EXPECT_EQ(FriendMgr::getInstance().getFriNameAsNumber("1011112222"), "Bob");
    fake.http.last().fail();
    EXPECT_EQ(client().getNick(), "Ann");
    EXPECT_EQ(FriendMgr::getInstance().getFriNameAsNumber("1011112222"), "Ann");
    client().startConn(Request::SetNick, "Bob");
    answer();
    EXPECT_EQ(readPrivateString(CUSTOMER_FILE), "42|Bob");

    int undone = 0;
    // The callback undoes the caller's own change. It runs for the purchase that fails and not for
    // the release that is answered, so the count stops at 1.
    client().startConn(Request::BuyAnimal, 20, [&] { ++undone; });
    fake.http.last().fail();
    client().startConn(Request::ReleaseAnimal, {}, [&] { ++undone; });
    EXPECT_EQ(sent()["value"]["daygold"], 0);
    answer();
    EXPECT_EQ(undone, 1);
    EXPECT_THAT(above.receipts, ElementsAre(testing::Key(Request::ReleaseAnimal)));
}

TEST_F(ConnectMgrTest, AnExchangeSetsTheCountsAndEmptiesTheEnvelope) {
    client().connCharge(1);
    answer({{"ruby", 20}, {"gold", 20000}});
    EXPECT_EQ(above.money.getGold(), 20000);
    EXPECT_EQ(above.money.getRuby(), 20);
    EXPECT_THAT(above.popups, ElementsAre(PopupId::EndCharge));
    client().startConn(Request::AddSlot);
    // After a completed exchange none of its keys, such as "cflag", are left for the next request.
    EXPECT_EQ(sent(), R"({"info": {"flag": "addSlot", "ucode": ""}, "value": {}})"_json);
}

TEST_F(ConnectMgrTest, QuittingWaitsOnlyForASave) {
    client().startConn(Request::Week);
    client().finishSave();
    // A ranking can be dropped on quitting, so there is nothing to wait for. A save that is under
    // way is waited for once.
    EXPECT_EQ(fake.http.waits, 0);
    client().startConn(Request::SSave, 0);
    client().finishSave();
    EXPECT_EQ(fake.http.waits, 1);
    answer();
    // After quitting, the answer must no longer report "endShop" to the game.
    EXPECT_THAT(above.told, IsEmpty());
}

TEST_F(ConnectMgrTest, ANewerVersionEndsTheStartAndLeadsToTheStore) {
    // The answer also holds settings, but from a version that is too old they must not be
    // announced.
    const Handle listening = client().configured.connect([](const Json&) { ADD_FAILURE(); });
    client().chkVersion(above);
    answer({{"version", "1.31"}, {"board_url", "http://board"}});
    EXPECT_THAT(above.popups, ElementsAre(PopupId::VerErr));
    EXPECT_THAT(flags(), ElementsAre("verchk"));
    EXPECT_FALSE(above.loading);

    // The board's address came with the refused answer and isn't used, so the single link recorded
    // below is the store's.
    client().linkBoard();
    client().linkMarket();
    EXPECT_THAT(fake.calls.values("link", "url"),
                ElementsAre(settings::STORE_PAGE.empty()
                                ? "http://portal/gamelink.php?gid=M0011"
                                : std::string(settings::STORE_PAGE) + "air.com.ixo.Pimsyland"));
    // The link to the store leaves 30 steps before the game quits.
    step(29);
    EXPECT_THAT(above.told, IsEmpty());
    step();
    EXPECT_THAT(above.told, ElementsAre("quit"));
}

TEST_F(ConnectMgrTest, OnlyAnAppVersionThatReadsAsANumberCanBeOutOfDate) {
    const struct {
        const char* app;
        const char* server;
        bool outOfDate;
    } cases[] = {{"1.3", "1.31", true}, {"1.3", "1.3", false}, {"1.2.3", "9", false}};
    for (const auto& [app, server, outOfDate] : cases) {
        SCOPED_TRACE(app);
        // The same listeners serve all three cases, so the messages of the last one have to go
        // first. The list of requests keeps growing, which is why its end is compared.
        above.popups.clear();
        AppInfo::GAME_VERSION = Main::versionNumber(app);
        client().chkVersion(above);
        answer({{"version", server}});
        EXPECT_EQ(std::ranges::count(above.popups, PopupId::VerErr), outOfDate ? 1 : 0);
        EXPECT_EQ(flags().back(), outOfDate ? "verchk" : "evt");
    }
}

// Takes both addresses as arguments, so the two outcomes are tested whatever the build setting is.
TEST(StorePage, IsTheStoresWhenTheBuildNamesOneAndElseThePortalsPageAboutTheGame) {
    EXPECT_EQ(storePage("https://store.example/details?id=", "http://portal"),
              "https://store.example/details?id=air.com.ixo.Pimsyland");
    EXPECT_EQ(storePage("", "http://portal"), "http://portal/gamelink.php?gid=M0011");
}

TEST_F(ConnectMgrTest, ThePortalsLogAndLinksLeaveTheChannelAlone) {
    beKnown();
    client().chkVersion(above);
    answer({{"board_url", "http://board"}, {"board_open", "true"}});
    // Kept because the log entry below becomes the latest request while this one is still open.
    const auto events = fake.http.sent.back();
    EXPECT_EQ(client().boardOpen(), "true");
    client().linkBoard();
    EXPECT_THAT(fake.calls.values("link", "app_custno"), ElementsAre("42"));
    client().linkMoreGames();
    EXPECT_THAT(fake.calls.values("link", "url"), ElementsAre("http://board", "http://portal/?LANG=en"));

    client().connAdIxo("run_reward", "com.example", 2, 3);
    EXPECT_EQ(fake.http.last().request.url, "http://portal/minigame/adixo_action.php");
    EXPECT_EQ(sent(), R"({"info": {"flag": "run_reward", "uid": "device-1", "appid": "air.com.ixo.Pimsyland",
        "adid": "ad-1", "gcode": "M0011", "reward_type": 2, "reward_code": 3, "reward_app": "com.example"}})"_json);
    // The failure of the log entry shows a message but doesn't disturb the open events request.
    // Its answer is still taken and leads on to the attendance.
    fake.http.last().fail();
    EXPECT_THAT(above.popups, ElementsAre(PopupId::ConnErr));
    events->answer(R"({"info": {"svrtime": 1}, "result": []})");
    EXPECT_EQ(flags().back(), "attend");
}

} // namespace
} // namespace pimsy
