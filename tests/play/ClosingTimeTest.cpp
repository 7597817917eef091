#include "drive/player/Player.h"
#include "game/screens/InGame.h"
#include "play/PlayTest.h"

namespace pimsy {
namespace {

/// A player who does not wait for the result board of a day that has closed.
class ClosingTimeTest : public PlayTest {
protected:
    ClosingTimeTest() {
        seed([](server::Progress& zoo) { zoo = {.level = 10, .exp = 448, .gold = 1000, .volume = 5}; });
        launch();
        Player player(driver());
        player.enterZoo();
        player.startDay();
    }

    /// Tells the gold that the player is owed: what there is, and a tenth of the takings as the level bonus.
    int awaitClose() {
        waitUntil([this] { return game().inGame().gameState() == GAME_OVER_READY; }, 600);
        requests.clear();
        return state()["gold"].get<int>() + state()["dayGold"].get<int>() / 10;
    }

    int goHomeAtTheClose() {
        const int owed = awaitClose();
        wait(2);
        tap("pauseBtn0000");
        tap("homeBtn0000");
        return owed;
    }
};

TEST_F(ClosingTimeTest, GoingHomeSavesTheDayOnceAndNoBoardFollows) {
    const int owed = goHomeAtTheClose();
    pressPlay();
    wait(10);
    EXPECT_THAT(requests, testing::ElementsAre("save", "load"));
    EXPECT_EQ(state()["gold"], owed);
    EXPECT_EQ(state()["gameState"], GAME_SHOP);
    EXPECT_FALSE(shows("resultImage0000"));
}

TEST_F(ClosingTimeTest, ASaveThatFailsOnTheWayHomeIsSentAgainFromTheTitle) {
    cutServer();
    const int owed = goHomeAtTheClose();
    wait(0.5);
    ASSERT_EQ(game().message(), "conn_resave");
    restoreServer();
    tap("okBtn_r0000");
    wait(0.5);
    EXPECT_EQ(account().progress.gold, owed);
}

TEST_F(ClosingTimeTest, QuittingSavesTheDay) {
    const int owed = awaitClose();
    shutDown();
    EXPECT_EQ(account().progress.gold, owed);
}

} // namespace
} // namespace pimsy
