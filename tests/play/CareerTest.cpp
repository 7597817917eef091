/*
 * Lets the scripted Player live through whole days and judges them by the progress on the game's
 * managers, the sounds in the call log and the account on the server. Tests that compare runs give
 * each one its own data folder, so that no run inherits an account from another. Progress and
 * sounds belong to the current run and have to be read before the next launch. Only `heard` lasts
 * through a whole test.
 */
#include "core/Calendar.h"
#include "drive/player/BusiestZoo.h"
#include "drive/player/Player.h"
#include "game/manager/SoundMgr.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/GarbageMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/screens/InGame.h"
#include "platform/Graphics.h"
#include "play/PlayTest.h"

#include <set>

namespace pimsy {
namespace {

using testing::IsSupersetOf;

// Builds names in the form the call log uses, so an effect whose value is 3 becomes "sound3" and
// can be looked for in `heard`.
std::vector<std::string> namesOf(std::initializer_list<Effect> effects) {
    std::vector<std::string> names;
    for (const Effect effect : effects)
        names.push_back("sound" + std::to_string(static_cast<int>(effect)));
    return names;
}

/// Every display object under this one.
void collect(DisplayObject& object, std::vector<std::weak_ptr<DisplayObject>>& all) {
    // Weak pointers keep nothing alive, so an entry that has expired later proves that its object
    // was destroyed.
    all.push_back(object.watch());
    if (const auto* sprite = dynamic_cast<Sprite*>(&object))
        for (DisplayObject* child : sprite->children())
            collect(*child, all);
}

class CareerTest : public PlayTest {
protected:
    /// All that the game shows of the player's progress, in the form in which the server keeps it.
    nlohmann::json progress() {
        const nlohmann::json now = state();
        const ItemMgr& items = ItemMgr::getInstance();
        const GarbageMgr& garbage = GarbageMgr::getInstance();
        // The order is that of the literal at the end of the hundred days' test: four numbers,
        // then the seven save strings as one nested array. Change both together.
        return {now["level"],
                now["exp"],
                now["gold"],
                now["ruby"],
                {items.getSaveData(0), items.getSaveData(1), items.getSaveData(2),
                 AnimalMgr::getInstance().getSaveData(), garbage.getSaveData(0), garbage.getSaveData(1),
                 garbage.getSaveData(2)}};
    }

    /// Moves the sounds played so far into `heard`.
    void listen() {
        // Emptying the log afterwards means each call adds only what is new. The log goes with its
        // driver, so call this before a launch replaces it.
        for (const std::string& sound : calls().values("sound", "name"))
            heard.insert(sound);
        calls().take();
    }

    std::set<std::string> heard;
};

TEST_F(CareerTest, ANewPlayerWhoOnlyFollowsTheArrowReachesLevelTwo) {
    for (const char* locale : {"ko-KR", "en-US"}) {
        options.locale = locale;
        // With a folder shared by both locales, the second pass would find the first one's account
        // instead of a new player.
        options.dataDir = folder.path() / locale;
        launch();
        Player player(driver());
        player.enterZoo();
        EXPECT_EQ(state()["tutorialStep"], 0);
        player.playDay();
        EXPECT_EQ(account().progress.level, 2);
    }
}

TEST_F(CareerTest, TheSameSeedAndTapsGiveTheSameDay) {
    const auto playOnce = [this](const char* name) {
        // The folder is the only thing that differs between the two runs; `options.seed` stays the
        // same.
        options.dataDir = folder.path() / name;
        seed([](server::Progress& zoo) { zoo.level = 2; });
        launch();
        Player player(driver());
        player.enterZoo();
        player.playDay();
        return std::pair(progress(), calls().values("sound", "name"));
    };
    EXPECT_EQ(playOnce("first"), playOnce("second"));
}

TEST_F(CareerTest, ALookAtTheRankingsAndTheOptionsBeforePlayLeavesTheDayAsItWas) {
    const auto press = [this](const char* button) {
        tap(button);
        wait(0.5);
    };
    const auto playOnce = [&](const char* name, bool browse) {
        options.dataDir = folder.path() / name;
        seed([](server::Progress& zoo) {
            zoo.level = 2;
            zoo.best = zoo.weekBest = 500;
            zoo.week = rankingWeek(std::time(nullptr)).start;
        });
        // Only a known player has the options button.
        launch();
        Player(driver()).enterZoo();
        start();
        if (game().message() == "attend")
            tap("okBtn_r0000");
        // Leads through the ranking tabs into the zoo behind the first medal, back out by two back
        // buttons, and then through the options with a change of picture.
        if (browse) {
            for (const char* button :
                 {"rankBtn0000", "totalBtn0001", "friendBtn0001", "weekBtn0001", "rankMedal0000"})
                press(button);
            EXPECT_EQ(game().screen(), Game::Screen::VisitHome);
            for (const char* button : {"backBtn0000", "backBtn0000", "option0000"})
                press(button);
            driver().pick(platform().pictures.encodePng(Bitmap(64, 64, rgb(0x10a0a0))));
            press("picFrameB0000");
            press("backBtn0000");
            // Proves that the rankings were really asked for; otherwise two equal days would say
            // nothing about browsing.
            EXPECT_THAT(requests, testing::IsSupersetOf({"rank_week", "rank_total", "rank_friend"}));
        }
        Player player(driver());
        player.enterZoo();
        // Drops the sounds made on the way here, since only those of the day are compared.
        calls().take();
        player.playDay();
        return std::pair(progress(), calls().values("sound", "name"));
    };
    EXPECT_EQ(playOnce("still", false), playOnce("browsing", true));
}

TEST_F(CareerTest, ANeglectedZooRunsOnItsWorkersAndBuildsNothingButTheRunawaysArmature) {
    seed([](server::Progress& zoo) { makeBusiestZoo(zoo, 90); });
    launch();
    Player player(driver());
    player.enterZoo();
    player.startDay();
    std::vector<std::weak_ptr<DisplayObject>> before, after;
    collect(game(), before);

    waitUntil([this] { return game().inGame().gameState() == GAME_OVER_READY; }, 600);
    listen();
    EXPECT_THAT(heard,
                IsSupersetOf(namesOf({Effect::Payment, Effect::Faint, Effect::Escape, Effect::TimeUp})));
    collect(game(), after);
    // The count alone would miss an object that was destroyed and replaced by another. Together
    // with the check for expired entries it shows that everything from the morning is still there
    // and exactly one object was added.
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(std::ranges::none_of(before, &std::weak_ptr<DisplayObject>::expired));
}

TEST_F(CareerTest, AHundredDaysFromANewAccountAllCloseAndAreFoundAgain) {
    launch();
    Player player(driver());
    player.enterZoo();
    for (int day = 1; day <= 100; ++day) {
        SCOPED_TRACE(day);
        // Once the zoo is extended, every third day is spent in the second one: day 9 goes to zoo
        // 1, day 10 back to zoo 0.
        player.switchZoo(account().progress.extend > 0 && day % 3 == 0 ? 1 : 0);
        if (day > 1)
            player.goShopping();
        player.playDay();
        listen();
    }

    EXPECT_THAT(
        heard, IsSupersetOf(namesOf({Effect::Purchase, Effect::Draw, Effect::Birth, Effect::Cure, Effect::Eat,
                                     Effect::Work, Effect::Delivery, Effect::Cleaning, Effect::Escape})));
    const server::Progress saved = account().progress;
    EXPECT_EQ(saved.extend, 1);

    launch();
    Player(driver()).enterZoo();
    // Read after the relaunch, unlike the other values, because the reward changes it on the way
    // in.
    const int ruby = account().progress.ruby; // With the attendance reward.
    EXPECT_EQ(progress(), nlohmann::json({saved.level, saved.exp, saved.gold, ruby, saved.saves}));
}

} // namespace
} // namespace pimsy
