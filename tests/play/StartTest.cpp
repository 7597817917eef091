/*
 * Follows the first and second start of the game through the requests it sends, and a start whose
 * server is away for a while. Each expected list is complete and in order, so an additional
 * request would fail it too.
 */
#include "play/PlayTest.h"

namespace pimsy {
namespace {

using testing::ElementsAre;
using StartTest = PlayTest;

TEST_F(StartTest, AFirstRunAsksForConsentAndMakesAnAccountThatTheSecondFinds) {
    launch();
    waitFor("termsOk0000");
    EXPECT_THAT(requests, testing::IsEmpty()) << "nothing is sent before the player has agreed";

    startPlaying();
    EXPECT_THAT(requests, ElementsAre("verchk", "evt", "ustate", "init", "load"));
    using std::filesystem::perms;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path()))
        if (file.is_regular_file()) {
            // The comparison is exact: a single read bit for the group or others fails.
            // Directories are skipped.
            EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        }

    seed([](server::Progress& zoo) { zoo.gold = 4321; });
    launch();
    waitUntil([this] { return !shows("logo"); });
    EXPECT_EQ(state()["screen"], "intro");

    startPlaying();
    // The account exists now, so ustate and init are missing and attend takes their place.
    EXPECT_THAT(requests, ElementsAre("verchk", "evt", "attend", "load"));
    EXPECT_EQ(state()["gold"], 4321);
}

TEST_F(StartTest, PlayCanBeTriedAgainOnceTheServerIsBack) {
    options.locale = "ko-KR";
    start();
    cutServer();
    tap("playBtn0000");
    wait(1);
    EXPECT_EQ(state()["message"], "conn_err");

    restoreServer();
    tap("okBtn_r0000");
    wait(1);
    pressPlay();
    // The gold of a new account, so the failed attempt did no harm.
    EXPECT_EQ(state()["gold"], 10000);
}

} // namespace
} // namespace pimsy
