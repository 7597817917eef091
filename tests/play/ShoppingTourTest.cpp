/*
 * Plays through the evening between two days by tapping: upgrading, adopting, buying, releasing,
 * moving, selling, exchanging and opening a second zoo, then a whole day. The tour runs once on a
 * sound network and once on one where requests fail first and have to be repeated. Purchases go
 * through request(), which expects a failure to change nothing, and changes that the game saves go
 * through save(), which compares the server's record with the game's. The steps build on each
 * other's money, animals and open panels, so their order matters. A second start then shows what
 * was really kept.
 */
#include "game/manager/holdings/AnimalMgr.h"
#include "game/manager/holdings/ItemMgr.h"
#include "play/PlayTest.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

constexpr Point GATE_MARKER{72, 25};
constexpr Point CAGE1_MARKER{242, 60};
constexpr Point CAGE3_MARKER{564, 60};
constexpr Point BESIDE_THE_PANEL{700, 240};

// Codes are positions in the seeded animal string, counted from 0.
constexpr int BUCK = 0, SHE_RACOON = 3, MONKEY = 4;

enum class Network { Sound, FailsEachRequestOnce };

/// Everything that there is to do between two days, by taps.
class ShoppingTour : public PlayTest, public testing::WithParamInterface<Network> {
protected:
    static MyAnimalData& animal(int code) { return AnimalMgr::getInstance().getItem(code); }
    static bool faulty() { return GetParam() == Network::FailsEachRequestOnce; }

    /// Taps, and lets what opens or closes come to rest.
    template <typename Target>
    void press(Target target) {
        tap(target);
        wait(0.5);
    }

    // A failed ASSERT leaves only this helper, not the test, so the caller's later taps still run.
    // The same holds for acknowledge().
    void confirm(std::string_view question) {
        ASSERT_EQ(game().message(), question);
        press("okBtn0000");
    }

    void acknowledge(std::string_view message) {
        ASSERT_EQ(game().message(), message);
        press("okBtn_r0000");
    }

    // One string of all that a purchase could alter, so that a single comparison shows whether a
    // failed request left a trace.
    std::string holdings() {
        const nlohmann::json now = state();
        return fmt::format("gold {} ruby {} exp {} items {} animals {}", now["gold"].dump(),
                           now["ruby"].dump(), now["exp"].dump(), ItemMgr::getInstance().getSaveData(0),
                           AnimalMgr::getInstance().getSaveData());
    }

    /// Taps that end in a request. When it fails nothing may have changed, and the player tries again.
    void request(const std::function<void()>& taps) {
        // On the faulty network the taps run twice, so they must begin on a screen to which the
        // game returns once the error is acknowledged. Steps that open a panel only once belong
        // outside.
        if (faulty()) {
            const std::string before = holdings();
            cutServer();
            taps();
            restoreServer();
            acknowledge("conn_err");
            EXPECT_EQ(holdings(), before);
        }
        taps();
    }

    /// Something that ends in a save. Whether that is sent once or twice, the server then has it all.
    void save(const std::function<void()>& cause) {
        // Only requests flagged as a save are made to fail, and only while the cause runs; for
        // others the empty optional leaves the request alone. The cause must therefore last until
        // the save has been sent.
        driver().wire().forge = [](const HttpRequest& sent) -> std::optional<HttpResult> {
            if (faulty() && sent.form.at(0).value.find(R"("flag":"save")") != std::string::npos)
                return HttpResult{false, "", "cut off"};
            return std::nullopt;
        };
        cause();
        // Lifted before the message is acknowledged, so that the repeated save gets through to the
        // server.
        driver().wire().forge = nullptr;
        if (faulty())
            acknowledge("conn_resave");
        server::Progress stored = account().progress;
        EXPECT_EQ(state()["gold"], stored.gold);
        EXPECT_EQ(stored.saves[0], ItemMgr::getInstance().getSaveData(0));
        EXPECT_EQ(stored.animal(), AnimalMgr::getInstance().getSaveData());
    }

    void upgradeTheGate() {
        press(GATE_MARKER);
        save([this] { press("okBtn0000"); });
        EXPECT_FALSE(shows("shopImage0000"));
    }

    /// A special draw is never of the starters' grade, so it brings a new species.
    int adopt() {
        press(worded("buyBtn"));
        // Done by hand instead of with request(), because the successful tap has to happen inside
        // save(): the draw is followed by a save, which must meet the forged failure. The purchase
        // panel is opened just once, before both attempts.
        if (faulty()) {
            cutServer();
            press(worded("specialBtn"));
            restoreServer();
            acknowledge("conn_err");
        }
        save([this] { press(worded("specialBtn")); });
        waitFor("xBtn0000");
        press("xBtn0000");
        // A copy of the records, which the iterator below points into. The search relies on every
        // seeded animal being of grade 1; -1 means that no other was found.
        const auto animals = AnimalMgr::getInstance().getAllItem();
        const auto drawn = std::ranges::find_if(
            animals, [](const MyAnimalData& record) { return record.level() > 0 && record.getGrade() > 1; });
        return drawn == animals.end() ? -1 : drawn->code();
    }

    void buyAPartnerReleaseAndAddASlot() {
        EXPECT_TRUE(shows("5/5"));
        request([this] {
            // For code 3 this gives thumbAnimal20003, while moveIn() asks for thumbAnimal0003.
            press(fmt::format("thumbAnimal2{:04}", SHE_RACOON));
            confirm("buyAnimal");
        });
        request([this] {
            press("forest0000"); // Of the lowest row on show.
            confirm("releaseAnimal");
        });
        request([this] {
            press(worded("addBtn"));
            confirm("addSlot");
        });
        // The count was still 5/5 after the adoption, and the release brings it to 4 although a
        // partner was just bought. Animals that have not moved in yet are not counted.
        EXPECT_TRUE(shows("4/6"));
    }

    void moveIn(Point marker, int code) {
        press(marker);
        // Codes up to MONKEY need no scrolling. For a higher one the list is dragged 400 to the
        // left twice.
        for (int swipes = 0; swipes < 2 && code > MONKEY; ++swipes) {
            driver().touch(TouchPhase::Began, {500, 400});
            driver().touch(TouchPhase::Moved, {100, 400});
            driver().touch(TouchPhase::Ended, {100, 400});
        }
        press(fmt::format("thumbAnimal{:04}", code));
        press("okBtn0000");
    }

    void sellTheBaby() {
        press(CAGE1_MARKER);
        press(worded("sellbabyBtn"));
        save([this] { confirm("sellBaby"); });
        press("cancelBtn0000");
    }

    void exchangeRubies() {
        press("iconGold0000");
        request([this] { press("okBtn0000"); });
        acknowledge("end_charge");
        press("cancelBtn0000");
    }

    void openTheSecondZoo() {
        press(worded("showBtn"));
        request([this] {
            press("50");
            confirm("extend");
        });
        press("extendBtn0003");
        // Zoos count from 0, so 1 is the second.
        EXPECT_EQ(state()["zoo"], 1);
    }

    void playADay() {
        request([this] { press(worded("startBtn")); });
        // The day's end causes the save, so the whole wait for the result belongs inside.
        save([this] {
            waitFor("resultImage0000", 300);
            wait(0.5);
        });
        wait(5);
        press("okBtn_r0000");
        waitFor(worded("startBtn"));
    }
};

TEST_P(ShoppingTour, AllOfItIsThereOnTheNextStart) {
    seed([](server::Progress& zoo) {
        zoo = {.level = 2, .exp = 7, .gold = 5000, .ruby = 200, .volume = 5};
        // Rabbits with a baby in cage 1, and a racoon, a monkey and an anteater, each alone.
        zoo.animal() = "1,0,100,1,0@1,0,100,1,0@1,0,0,3,0@0@1,0,0,6,0@0@1,0,0,8,0";
    });
    startPlaying();
    wait(1);

    upgradeTheGate();
    press(worded("manageBtn"));
    const int adopted = adopt();
    // A -1 must not reach moveIn() or animal().
    ASSERT_GE(adopted, 0);
    buyAPartnerReleaseAndAddASlot();
    press(BESIDE_THE_PANEL);
    moveIn(CAGE3_MARKER, SHE_RACOON);
    sellTheBaby();
    exchangeRubies();
    openTheSecondZoo();
    // The gate costs 3000, the baby brings 1000 and the rubies 55000, which leaves 58000.
    EXPECT_EQ(state()["gold"], 5000 - 3000 + 1000 + 55000);
    // In order: the draw, the partner, the slot, the exchange and the second zoo, which leaves 50.
    EXPECT_EQ(state()["ruby"], 200 - 25 - 20 - 5 - 50 - 50);
    // The second zoo is on show now, so the same marker means its cage 1. That is why area() is 1
    // at the end.
    moveIn(CAGE1_MARKER, adopted);
    playADay();
    const nlohmann::json evening = state();
    EXPECT_GT(evening["gold"], 58000);

    startPlaying();
    for (const char* key : {"gold", "exp", "level"})
        EXPECT_EQ(state()[key], evening[key]) << key;
    EXPECT_EQ(ItemMgr::getInstance().getItem(GATE), 2);
    EXPECT_EQ(animal(BUCK).happy(), 0);
    EXPECT_EQ(animal(SHE_RACOON).pos(), 3);
    EXPECT_EQ(animal(MONKEY).level(), 0);
    EXPECT_EQ(animal(adopted).pos(), 1);
    EXPECT_EQ(animal(adopted).area(), 1);
    EXPECT_EQ(account().progress.extend, 1);
    EXPECT_EQ(account().progress.volume, 6);
}

INSTANTIATE_TEST_SUITE_P(Play, ShoppingTour, testing::Values(Network::Sound, Network::FailsEachRequestOnce),
                         [](const auto& run) { return run.param == Network::Sound ? "Online" : "CutOff"; });

} // namespace
} // namespace pimsy
