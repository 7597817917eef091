/*
 * Plays two devices in turn against one server process and checks what each sees of the other, and
 * that neither changes the other's account. `become` decides whose run, folder and account the
 * inherited helpers act on. `join` seeds an account and gets it past its first entry, and ends on
 * the title, from which the tests open the rankings and the visits. Accounts are compared as text
 * through `describe`.
 */
#include "core/Calendar.h"
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "game/net/ConnectMgr.h"
#include "platform/Graphics.h"
#include "play/PlayTest.h"
#include "support/ServerProcess.h"

#include <fmt/format.h>

#include <fstream>

namespace pimsy {
namespace {

constexpr Rgba TEAL = rgb(0x10a0a0);

// The device name serves as the data folder, as the device id and as the name in the other's
// contacts, which is why the friend ranking shows "guest" and "host".
struct Player {
    const char* device;
    const char* phone;
    const char* locale;
};
constexpr Player HOST{"host", "010-1111-2222", "ko-KR"};
constexpr Player GUEST{"guest", "010-3333-4444", "en-US"};

// Puts separators only between the pieces: "1" three times with a comma gives "1,1,1".
std::string repeated(std::string_view piece, std::string_view separator, int count) {
    return fmt::format("{}", fmt::join(std::vector(count, piece), separator));
}

// The customer number is left out, so a test that cares about it has to compare it separately.
std::string describe(const server::Account& account) {
    const server::Progress& zoo = account.progress;
    return fmt::format("{} {} {}", account.nick,
                       fmt::join(std::array{zoo.level, zoo.exp, zoo.gold, zoo.ruby, zoo.volume, zoo.extend,
                                            zoo.best, zoo.weekBest},
                                 " "),
                       fmt::join(zoo.saves, " | "));
}

/// Two players who take turns on one `pimsyland-server`. Each has the other among the contacts.
class NeighboursTest : public PlayTest {
protected:
    NeighboursTest() {
        options.gameHost = server.url;
        for (const auto& [player, other] : {std::pair{HOST, GUEST}, {GUEST, HOST}}) {
            become(player);
            std::filesystem::create_directory(options.dataDir);
            // Both players' server folders lead to the one that the server process works in, so
            // `seed` and `account` reach the same accounts as the games do.
            std::filesystem::create_directory_symlink(folder.path() / "shared", options.serverDir());
            std::ofstream(options.dataDir / "device.json")
                << Json{{"id", player.device},
                        {"phone", player.phone},
                        {"contacts", Json::array({{{"name", other.device}, {"phone", other.phone}}})}};
        }
    }
    // The server is a member of this class and is destroyed before the base class lets go of its
    // driver, so the game has to end here, while the server still runs.
    ~NeighboursTest() override { shutDown(); }

    void become(const Player& player) {
        // The old run ends while the options still describe its player.
        shutDown();
        options.dataDir = folder.path() / player.device;
        options.locale = player.locale;
    }

    /// Gives the player an account with that score, plays once, and ends on the title of a later run.
    void join(
        const Player& player, int score,
        const std::function<void(server::Progress&)>& furnish = [](auto&) {}) {
        become(player);
        seed([&](server::Progress& zoo) {
            zoo.level = 3;
            zoo.exp = 30;
            zoo.best = zoo.weekBest = score;
            zoo.week = rankingWeek(std::time(nullptr)).start;
            furnish(zoo);
        });
        // Entering the game once gets the attendance greeting out of the way before a test takes
        // its comparisons.
        startPlaying();
        wait(1);
        start();
    }

    template <typename Target>
    void press(Target target) {
        tap(target);
        wait(0.5);
    }

    Rect boundsOf(std::string_view frameOrText) { return driver().find(frameOrText).value().bounds; }

    void switchToZoo(int zoo) {
        press("showBtn0002");
        // The labels count from 1, so zoo 1 is found under "Zoo 2", and the tap lands 80 below the
        // label's middle. Both the label and the button picture are the English ones, so the
        // visitor has to be the guest.
        press(boundsOf("Zoo " + std::to_string(zoo + 1)).centre() + Point{0, 80});
        ASSERT_EQ(state()["zoo"], zoo);
    }

    void endVisit() {
        // The first step back leaves the visit for the rankings, the second leaves those for the
        // title.
        press("backBtn0000");
        press("backBtn0000");
        ASSERT_EQ(game().screen(), Game::Screen::Intro);
        wait(2);
    }

    // Members are built before the constructor's body, which already needs the url.
    ServerProcess server{folder.path() / "shared"};
};

TEST_F(NeighboursTest, TheySeeEachOtherInAllThreeRankingsWithPictureAndKoreanNickname) {
    join(GUEST, 700);
    join(HOST, 900);
    const std::string picture = std::to_string(account().custno) + ".profile_img";
    press("option0000");
    // More than enough to remove the six letters of "Tester".
    for (int i = 0; i < 8; ++i)
        driver().erase();
    driver().type("토롱사육사");
    press("saveBtn0000");
    driver().pick(platform().pictures.encodePng(Bitmap(640, 480, TEAL)));
    press("picFrameB0000");
    EXPECT_TRUE(shows(picture));
    press("backBtn0000");

    // Takes one pair of names for each tab, in the order of the tabs, higher score first. The
    // host's 900 beats the guest's 700, so its row has the smaller y. Among friends the other
    // player goes by the name in the contacts, while one's own row keeps the nickname.
    const auto expectRankings = [&](const std::array<std::pair<const char*, const char*>, 3>& names) {
        press("rankBtn0000");
        for (int i = 0; const char* tab : {"weekBtn0000", "totalBtn0001", "friendBtn0001"}) {
            SCOPED_TRACE(tab);
            press(tab);
            const auto [first, second] = names[i++];
            EXPECT_LT(boundsOf(first).y, boundsOf(second).y);
            EXPECT_LT(boundsOf(picture).y, boundsOf("imagePic0000").y);
        }
    };
    expectRankings({{{"토롱사육사", "Tester"}, {"토롱사육사", "Tester"}, {"토롱사육사", "guest"}}});
    become(GUEST);
    start();
    const std::string ownNick = ConnectMgr::getInstance().getNick();
    expectRankings({{{"토롱사육사", "Tester"}, {"토롱사육사", "Tester"}, {"host", ownNick.c_str()}}});

    const Point middle = boundsOf(picture).centre();
    // Looks at the picture as drawn on the guest's screen, though it was chosen on the host's
    // device. The tolerance lets red be 13 to 19 and green 157 to 163.
    const Rgba shown = driver().shot().at(static_cast<int>(middle.x), static_cast<int>(middle.y));
    EXPECT_NEAR(shown.r, TEAL.r, 3);
    EXPECT_NEAR(shown.g, TEAL.g, 3);
}

TEST_F(NeighboursTest, AVisitToAllTheOthersZoosChangesNeitherAccount) {
    join(HOST, 900, [](server::Progress& zoo) {
        zoo.extend = 2;
        // The first three strings hold the items of the three zoos, filled with 1, 2 and 3, so the
        // floor's level tells which zoo is shown: zoo 2 has floor 3. The fourth holds the animals,
        // and its fifth record begins with the 7 expected below as the level of animal 4.
        zoo.saves = {repeated("1", ",", 32), repeated("2", ",", 32), repeated("3", ",", 32),
                     "4,10,0,1,0@4,10,0,1,0@2,0,0,5,1@0,0,0,0,0@7,0,0,9,2"};
    });
    const server::Account host = account();
    join(GUEST, 700);
    pressPlay();
    // The managers are shared by one's own game and by visits, so these strings are read before
    // the visit fills them with the host's data and compared after play has loaded them again.
    const std::string ownItems = ItemMgr::getInstance().getSaveData(0);
    const std::string ownAnimals = AnimalMgr::getInstance().getSaveData();
    start();
    const std::string guest = describe(account());

    press("rankBtn0000");
    press("rankMedal0000");
    ASSERT_EQ(game().screen(), Game::Screen::VisitHome);
    EXPECT_EQ(AnimalMgr::getInstance().getItem(4).level(), 7);
    for (const int zoo : {1, 2, 0}) {
        switchToZoo(zoo);
        wait(20);
        EXPECT_EQ(ItemMgr::getInstance().getItem(FLOOR), zoo + 1);
    }
    driver().focus(false);
    EXPECT_TRUE(shows("Bgmask"));
    driver().focus(true);
    EXPECT_FALSE(shows("Bgmask")) << "nothing else would take the strip off the status bar";
    endVisit();

    pressPlay();
    EXPECT_EQ(ItemMgr::getInstance().getSaveData(0), ownItems);
    EXPECT_EQ(AnimalMgr::getInstance().getSaveData(), ownAnimals);
    // Quitting can save too, so the account is read only after that.
    shutDown();
    EXPECT_EQ(describe(account()), guest);
    EXPECT_EQ(describe(accounts().byDevice(HOST.device).value()), describe(host));
}

TEST_F(NeighboursTest, AVisitToAnAccountOfRubbishDoesNotCrash) {
    join(GUEST, 700);
    // Covers empty, negative, overflowing, too large, fractional and wordy values, the separators
    // themselves, and a byte that is not valid UTF-8.
    for (const std::string field : {"", "-7", "1e99", "99", "9", "2", "0.5", "words", "@,@", "\xff"}) {
        SCOPED_TRACE(field);
        become(HOST);
        seed([&](server::Progress& zoo) {
            // The largest `best` puts the host on top of the total ranking, so the first medal
            // there leads to this zoo. The three item strings have 32, 3 and 200 fields: the
            // length used elsewhere, too few and too many.
            zoo.level = zoo.extend = zoo.best = std::numeric_limits<int>::max();
            // Some of the animals are in the cages of each zoo, so that their numbers are used.
            zoo.saves = {
                repeated(field, ",", 32), repeated(field, ",", 3), repeated(field, ",", 200),
                fmt::format("{0},{0},{0},1,0@{0},{0},{0},1,0@{0},{0},{0},9,1@1,{0},{0},4,2@", field) +
                    repeated(repeated(field, ",", 5), "@", 70)};
        });
        become(GUEST);
        start();
        press("rankBtn0000");
        press("totalBtn0001");
        press("rankMedal0000");
        ASSERT_EQ(game().screen(), Game::Screen::VisitHome);
        switchToZoo(1);
        switchToZoo(2);
        endVisit();
    }
}

TEST_F(NeighboursTest, ADataResetErasesOnlyThePlayersOwnGame) {
    join(HOST, 900);
    // Taken while the host is still the current player, since `account` goes by the options.
    const std::string host = describe(account());
    join(GUEST, 700, [](server::Progress& zoo) {
        zoo.gold = 55555;
        // Gold and floor differ from a new game's 10000 and 1, so the checks below can tell that
        // the reset took place.
        zoo.saves[0] = repeated("2", ",", 32);
    });
    const std::int64_t custno = account().custno;

    press("option0000");
    press("resetBtn0000");
    press("okBtn0000");
    press("okBtn0000");
    EXPECT_EQ(game().screen(), Game::Screen::Game);
    EXPECT_EQ(state()["gold"], 10000);
    EXPECT_EQ(ItemMgr::getInstance().getItem(FLOOR), 1);
    EXPECT_EQ(describe(account()), describe({.nick = "Tester"}));
    EXPECT_EQ(account().custno, custno);
    EXPECT_EQ(describe(accounts().byDevice(HOST.device).value()), host);
}

} // namespace
} // namespace pimsy
