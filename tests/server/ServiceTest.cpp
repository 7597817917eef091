/*
 * Tests the rules of the service by calling handle() directly, without a network. The time is a
 * plain member passed along with every request, so tests move through days and ranking weeks by
 * changing it. The fixture has already joined one player, whose 30 rubies are the starting point
 * of most sums. Accepted requests go through ask() or result(), which fail on any other status,
 * and expected refusals through statusOf() or expectRefused().
 */
#include "server/Service.h"

#include "ServerTest.h"
#include "core/Calendar.h"
#include "core/Version.h"

#include <gmock/gmock.h>

namespace pimsy::server {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::int64_t DAY = 86400;
const std::string INVITE_PATH = "/android/zoo/friend_invite.php";
// The length is given because of the zero byte inside: without it the string would end after four
// bytes. It is 5 bytes and the 7 letters of "picture".
const std::string JPEG("\xff\xd8\xff\xe0\0picture", 12);

class ServiceTest : public ServerTest {
protected:
    Reply post(const std::string& path, std::map<std::string, std::string> fields) {
        return service.handle({Request::Method::Post, path, std::move(fields), "http://host"}, now);
    }
    Reply get(const std::string& path) { return service.handle({.path = path}, now); }

    int statusOf(const Json& request) { return post(ACTION_PATH, {{"myObject", request.dump()}}).status; }

    Json ask(const Json& request, const std::string& path = ACTION_PATH) {
        const Reply reply = post(path, {{"myObject", request.dump()}});
        EXPECT_EQ(reply.status, OK) << request << reply.body;
        return parseJson(reply.body);
    }
    Json result(const std::string& flag, const Json& value = Json::object()) {
        return ask(envelope(flag, me, value))["result"];
    }

    // Takes two requests, as ustate knows only the device and the name; the phone number by which
    // friends are found follows with userupdt.
    std::string join(const std::string& device, const std::string& mobile = "") {
        const std::string custno =
            ask(envelope("ustate", "", {{"id", device}, {"nick", device}}))["info"]["ucode"];
        ask(envelope("userupdt", custno, {{"mobile", mobile}}));
        return custno;
    }

    std::vector<std::pair<std::string, int>> ranking(const std::string& flag, const Json& friends = {}) {
        const Json answered = result(flag, {{"sidx", 0}, {"lcnt", 50}, {"friend", friends}});
        std::vector<std::pair<std::string, int>> rows;
        for (const Json& row : answered["rank"]) {
            // Phone numbers appear in the friends' ranking and must be absent from the others.
            EXPECT_EQ(row.contains("mobile"), flag == "rank_friend");
            rows.emplace_back(row["nick"], row["score"]);
        }
        return rows;
    }

    // The order of these three members matters: join() already sends requests, which need both the
    // time and the service. Noon of a week's first day leaves room to add days without leaving the
    // week.
    std::int64_t now = rankingWeek(1'800'000'000).start + DAY / 2;
    Service service{dataDir, 7};
    std::string me = join("me", "1011112222");
};

TEST_F(ServiceTest, ADeviceGetsOneAccountWithTheStartingValues) {
    EXPECT_EQ(me, "1000000001");
    const Json again = ask(envelope("ustate", "", {{"id", "me"}, {"nick", "Mopamo"}}));
    EXPECT_EQ(again["result"]["user_state"], 1);
    EXPECT_EQ(again["info"]["ucode"], me);
    // The quote in the device id must be stored as plain text; the accounts are still there for
    // the requests that follow.
    const Json other = ask(envelope("ustate", "", {{"id", "'; DROP TABLE account; --"}, {"nick", "핌지"}}));
    EXPECT_EQ(other["result"]["user_state"], 0);
    EXPECT_EQ(other["info"]["ucode"], "1000000002");
    EXPECT_EQ(ask(envelope("load", "1000000002"))["result"],
              R"({"level": 1, "exp": 0, "gold": 10000, "ruby": 30,
        "best": 0, "volume": 8, "extend": 0, "item1": "", "item2": "", "item3": "", "animal": "",
        "gbg1": "", "gbg2": "", "gbg3": "", "mobile": ""})"_json);
    // Without an account this is answered with 0 and not refused, unlike load.
    EXPECT_EQ(ask(envelope("rubyinfo", ""))["result"]["ruby"], 0);
}

TEST_F(ServiceTest, ASaveComesBackAndEachNewLevelIsRewardedOnce) {
    Json value = saveValue({{"level", 3}, {"daygold", 700}});
    result("save", value);
    const Json loaded = result("load");
    // A save sends the day's gold, but load returns only the best day, so this key has no
    // counterpart.
    value.erase("daygold");
    for (const auto& [key, saved] : value.items())
        EXPECT_EQ(loaded[key], saved) << key;
    // 30 to begin with and 5 for each of the levels 2 and 3.
    EXPECT_EQ(loaded["ruby"], 40);

    // Falling back to level 1 and rising again must pay nothing more, and the poorer day must not
    // replace the best of 700.
    result("save", saveValue({{"level", 1}, {"daygold", 10}}));
    result("save", saveValue({{"level", 3}, {"daygold", 700}}));
    EXPECT_EQ(result("load"), loaded);
    EXPECT_EQ(loaded["best"], 700);
}

TEST_F(ServiceTest, AResetErasesProgressAndKeepsWhoThePlayerIs) {
    const Json fresh = result("load");
    result("setNick", {{"nick", "사육사1"}});
    result("save", saveValue({{"level", 9}, {"daygold", 700}}));
    result("addSlot");
    post("/android/zoo/img_upload.php", {{"ucode", me}, {"simg", JPEG}});

    // The name sent here differs from the chosen one, which has to survive.
    result("init", {{"id", "me"}, {"nick", "Mopamo"}});
    EXPECT_EQ(result("load"), fresh);
    EXPECT_THAT(ranking("rank_total"), ElementsAre(Pair("사육사1", 0)));
    EXPECT_THAT(ranking("rank_week"), ElementsAre());
    EXPECT_EQ(get("/fileupload/android/zoo/0/" + me + ".profile_img").body, JPEG);
    // This player joins only now, because the rankings above expect a single account.
    EXPECT_EQ(get("/fileupload/android/zoo/0/" + join("other") + ".profile_img").status, NOT_FOUND);
}

TEST_F(ServiceTest, AttendancePaysOnceADayAndDoubleOnlyDuringTheEvent) {
    const auto attend = [&] { return ask(envelope("attend", me, {{"evtruby", 2}}))["info"]["errcode"]; };
    // The event covers the second day alone: it starts exactly when the first step of a day
    // arrives there and ends a second before the third.
    writeFile("events.json",
              Json{{{"type", "attend2"}, {"sdate", now + DAY}, {"edate", now + 2 * DAY - 1}}}.dump());
    // Attendance pays 1, 2 and 1: 30 becomes 31, 33 and 34. The client asks for evtruby 2 each
    // day, but gets it only while the event runs.
    for (const auto& [events, rubies] : {std::pair{0, 31}, {1, 33}, {0, 34}}) {
        EXPECT_EQ(result("evt").size(), events);
        EXPECT_EQ(attend(), "TRUE");
        EXPECT_EQ(attend(), "FALSE");
        EXPECT_EQ(result("rubyinfo")["ruby"], rubies);
        now += DAY;
    }
}

TEST_F(ServiceTest, PurchasesCostTheirPricesAndStopAtTheirLimits) {
    result("save", saveValue({{"level", 99}}));
    // Level 99 brings 98 rewards of 5, so 520 rubies less 50.
    EXPECT_EQ(result("extend", {{"extendCost", 50}})["ruby"], 470);
    // The first extension is done, so its price is no longer accepted; after the second, neither
    // is the price of 100.
    EXPECT_EQ(statusOf(envelope("extend", me, {{"extendCost", 50}})), CONFLICT);
    EXPECT_EQ(result("extend", {{"extendCost", 100}})["extend"], 2);
    EXPECT_EQ(statusOf(envelope("extend", me, {{"extendCost", 100}})), CONFLICT);
    EXPECT_EQ(result("buyAnimal", {{"buyCost", 40}, {"animal", "pair"}})["ruby"], 330);
    EXPECT_EQ(result("charge", {{"cflag", "RTG"}, {"value", "G2"}})["gold"], 41500);
    // G2 took 30 rubies for 31500 gold, and a slot costs as many rubies as there are slots: 330 -
    // 30 - 8 = 292.
    EXPECT_EQ(result("addSlot")["ruby"], 292);
    EXPECT_EQ(result("load")["animal"], "pair");

    Json friends;
    for (int i = 0; i < 40; ++i)
        join("friend" + std::to_string(i), friends.emplace_back(std::to_string(2000000000 + i)));
    // 40 friends at 5 rubies raise 292 to 492.
    ask(envelope("friend", me, {{"friend", friends}}), INVITE_PATH);
    while (statusOf(envelope("addSlot", me)) == OK) {
    }
    EXPECT_EQ(result("load")["volume"], 30);
    // The slots from 9 to 30 cost 9 + 10 + ... + 29 = 399. The 93 rubies left would pay for
    // another, so it is the limit that ended the loop.
    EXPECT_EQ(result("load")["ruby"], 492 - 399);
}

TEST_F(ServiceTest, DrawsFollowTheirOdds) {
    result("save", saveValue({{"gold", 10'000'000}}));
    std::array<int, 6> drawn{};
    for (int i = 0; i < 1000; ++i)
        ++drawn.at(result("randomAnimal", {{"flag", "G"}})["rand"]);
    // Odds of 50, 30, 15, 4 and 1 percent, each within 40 draws. Index 0 only keeps the grades
    // aligned.
    EXPECT_THAT(drawn, testing::Pointwise(testing::DoubleNear(40), {0, 500, 300, 150, 40, 10}));
    // Needed because a count of 0 would also be within 40 of 10.
    EXPECT_GT(drawn[5], 0);
    // At 10000 gold each, the thousand draws have used up everything.
    EXPECT_EQ(statusOf(envelope("randomAnimal", me, {{"flag", "G"}})), CONFLICT);

    result("save", saveValue({{"level", 99}}));
    // From 520 rubies at 25 each: 495, 470 and so on down to 20, twenty draws in all.
    for (int rubies = 495; rubies >= 0; rubies -= 25) {
        const Json draw = result("randomAnimal", {{"flag", "R"}});
        EXPECT_GE(draw["rand"], 3);
        EXPECT_EQ(draw["ruby"], rubies);
    }
}

TEST_F(ServiceTest, RankingsOrderByScoreAndTheWeekBeginsOnWednesday) {
    const std::string ann = join("ann", "1033334444");
    const std::string bob = join("bob");
    const auto play = [&](const std::string& custno, int gold) {
        ask(envelope("save", custno, saveValue({{"daygold", gold}})));
    };
    // The last second of the week, so that a single step below starts the next one.
    now = rankingWeek(now).end - 1;
    play(me, 900);
    play(bob, 300);
    EXPECT_THAT(ranking("rank_week"), ElementsAre(Pair("me", 900), Pair("bob", 300)));

    ++now;
    play(me, 0);
    play(bob, 200);
    play(ann, 300);
    // A score of 0 puts nobody into the weekly ranking, so me is missing here.
    EXPECT_THAT(ranking("rank_week"), ElementsAre(Pair("ann", 300), Pair("bob", 200)));
    EXPECT_THAT(ranking("rank_total"), ElementsAre(Pair("me", 900), Pair("ann", 300), Pair("bob", 300)));
    // Uses this week's scores but does list a 0. The empty number must not match bob, who has
    // none.
    EXPECT_THAT(ranking("rank_friend", {"1011112222", "1033334444", ""}),
                ElementsAre(Pair("ann", 300), Pair("me", 0)));

    // Skips one row and returns one. In this answer custno is a number, while requests carry it as
    // text.
    const Json second = result("rank_total", {{"sidx", 1}, {"lcnt", 1}})["rank"];
    EXPECT_EQ(second,
              R"([{"custno": 1000000002, "nick": "ann", "score": 300, "level": 1, "thumb": "", "extend": 0,
        "item1": "1,2", "item2": "3", "item3": "4", "animal": "1,0,0,1,0@"}])"_json);
}

TEST_F(ServiceTest, EachFriendIsRewardedOnce) {
    const auto invite = [&] {
        // Holds the player's own number, one friend twice and one who has not joined yet.
        const Json list{"1011112222", "1033334444", "1033334444", "1055556666"};
        return ask(envelope("friend", me, {{"friend", list}}), INVITE_PATH)["result"]["reward"];
    };
    EXPECT_EQ(invite(), 0);
    join("ann", "1033334444");
    // The reward is the new balance and not the gain: 30 and 5 for ann, who counts once despite
    // the duplicate.
    EXPECT_EQ(invite(), 35);
    EXPECT_EQ(invite(), 0);
    join("bob", "1055556666");
    EXPECT_EQ(invite(), 40);
}

TEST_F(ServiceTest, ThePortalTakesItsSettingsAndPicturesFromTheDataFolder) {
    const auto check = [&] { return ask(envelope("verchk", ""), "/minigame/game_action6.php")["result"]; };
    const Json standard = check();
    EXPECT_EQ(standard["version"], appVersion());
    writeFile("portal.json", "{broken");
    // An unreadable file falls back to the standard settings as a whole. The file is written while
    // the service runs, so changes count without a restart.
    EXPECT_EQ(check(), standard);
    writeFile("portal.json", R"({"version": 9})");
    EXPECT_EQ(check()["version"], 9);
    // Keys that the file leaves out keep their standard value, here built from the host of the
    // request.
    EXPECT_EQ(check()["housead_path"], "http://host/");

    writeFile("files/ad.png", "picture");
    EXPECT_EQ(get("/ad.png").body, "picture");
    EXPECT_EQ(get("/upload/ad_ixo/ad.png").body, "picture");
    // Only names inside the files folder count. With "//etc/passwd", joining the rest to a folder
    // as a path would discard the folder, because the rest is absolute; "/bad.png" merely ends
    // like a picture that exists.
    for (const char* outside :
         {"/../portal.json", "/portal.json", "/accounts.db", "//etc/passwd", "/bad.png"})
        EXPECT_EQ(get(outside).status, NOT_FOUND) << outside;
    for (const char* path : {"/", "/gamelink.php", "/and_gcm/inputUser.php", "/minigame/house_icon_log.php"})
        EXPECT_EQ(get(path).status, OK) << path;
}

TEST_F(ServiceTest, WhatIsRefusedGetsA4xxAndChangesNothing) {
    const auto state = [&] { return std::pair(result("load"), ranking("rank_total")); };
    const auto before = state();
    const auto expectRefused = [&](const Reply& reply, const std::string& what) {
        EXPECT_EQ(reply.status / 100, 4) << what.substr(0, 200);
        EXPECT_EQ(parseJson(reply.body)["info"]["errcode"], "FALSE");
        // Compares progress and ranking after each refusal, so a request that is refused but half
        // carried out is caught. The text is cut to 200 characters because one case has 200000.
        EXPECT_EQ(state(), before) << what.substr(0, 200);
    };
    const auto save = [&](const Json& changes) { return envelope("save", me, saveValue(changes)).dump(); };
    // Runs from text that is no JSON, through wrong types and ranges, to purchases that do not
    // fit. The 200000 brackets would nest too deeply for a parser that recurses without a limit.
    // "1.000000001e9" equals the player's number in value, so codes must be matched as text. A
    // buyCost of 40 is a valid price, but more than the 30 rubies at hand, while 21 is no price at
    // all.
    for (const std::string& text : std::vector<std::string>{
             "",
             "{",
             "[]",
             "\xff",
             R"({"info": 3})",
             R"({"info": {"flag": 3}})",
             std::string(200000, '['),
             envelope("steal", me).dump(),
             envelope("load", "").dump(),
             envelope("load", "1000000009").dump(),
             envelope("load", "1.000000001e9").dump(),
             envelope("save", me).dump(),
             save({{"gold", -1}}),
             save({{"gold", 1e99}}),
             save({{"level", 100}}),
             save({{"exp", 1.5}}),
             save({{"daygold", "lots"}}),
             save({{"gbg3", 7}}),
             save({{"animal", std::string(5000, '0')}}),
             envelope("ustate", "", {{"id", ""}, {"nick", "Mopamo"}}).dump(),
             envelope("ustate", "", {{"id", "new"}, {"nick", "<b>"}}).dump(),
             envelope("setNick", me, {{"nick", "핌지!"}}).dump(),
             envelope("buyAnimal", me, {{"buyCost", -20}, {"animal", "x"}}).dump(),
             envelope("buyAnimal", me, {{"buyCost", 21}, {"animal", "x"}}).dump(),
             envelope("buyAnimal", me, {{"buyCost", 40}, {"animal", "x"}}).dump(),
             envelope("extend", me, {{"extendCost", 1}}).dump(),
             envelope("charge", me, {{"cflag", "RTG"}, {"value", "G7"}}).dump(),
             envelope("charge", me, {{"cflag", "RTG"}, {"value", "G3"}}).dump(),
             envelope("randomAnimal", me, {{"flag", "X"}}).dump(),
             envelope("rank_friend", me, {{"sidx", 0}, {"lcnt", 50}, {"friend", {1}}}).dump(),
         })
        expectRefused(post(ACTION_PATH, {{"myObject", text}}), text);

    expectRefused(post(ACTION_PATH, {}), "no form");
    expectRefused(get(ACTION_PATH), "a GET");
    // One picture has the wrong signature; the other starts like a JPEG but is too large with its
    // 65548 bytes.
    for (const std::string& picture : {std::string("GIF89a"), JPEG + std::string(65536, 'x')})
        expectRefused(post("/android/zoo/img_upload.php", {{"ucode", me}, {"simg", picture}}), "picture");
}

} // namespace
} // namespace pimsy::server
