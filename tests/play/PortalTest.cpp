/*
 * Plays the game against a local server whose portal.json offers a house ad, an exit icon and a
 * promotion, and checks what the player sees, where the taps lead and what is logged. The
 * fixture's constructor writes the settings, pictures and saved progress, so they are in place
 * before a test starts the game. A listener on the wire sorts the traffic into downloads and
 * clicks, which the first test compares with its own taps. The last test replaces the settings
 * before its own start.
 */
#include "play/PlayTest.h"

#include "desktop/graphics/PngJpegCodec.h"
#include "game/BuildSettings.h"

#include <fstream>

namespace pimsy {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The pictures are named once with a leading slash and twice without. The checks look only at the
// end of a frame name or at the file name of a URL, so the slash makes no difference to them.
constexpr const char* PORTAL = R"({
    "housead_list": [{"code": "G1", "url": "market://g1", "img": "banner.png", "score": 1}],
    "admob_exit_house": [{"code": "G2", "url": "https://g2.example/", "thumbnail": "/icon.png"}],
    "install_applist": [{"package_name": "example.g3", "install_reward": "Y", "enActiveYN": "Y",
                         "img_big": "poster.png"}],
    "full_banner_prob": 1, "admob_full_score": 1
})";

/// The local server as a portal that has a house ad, an exit icon and a promotion.
class PortalTest : public PlayTest {
protected:
    PortalTest() {
        std::filesystem::create_directories(pictures);
        std::ofstream(options.serverDir() / "portal.json") << PORTAL;
        publish("banner.png", 320, 50);
        publish("icon.png", 96, 96);
        publish("poster.png", 500, 300);
        seed([](server::Progress& zoo) {
            zoo.level = 3;
            zoo.exp = 30;
        });
        // Set before start() and given the driver that is starting, so that requests sent during
        // the start are noted too.
        prepare = [this](Driver& starting) {
            starting.wire().sent.connect([this](const HttpRequest& request) { note(request); }).detach();
        };
    }

    void publish(const char* name, int width, int height) const {
        std::ofstream(pictures / name, std::ios::binary)
            << PngJpegCodec().encodePng(Bitmap(width, height, WHITE));
    }

    // Goes by the end of the URL. A picture is kept as its bare file name, once per request, so a
    // second download would show up as a duplicate. A click log is kept whole because the first
    // test sends it again.
    void note(const HttpRequest& request) {
        if (request.url.ends_with(".png"))
            downloads.push_back(std::filesystem::path(request.url).filename());
        if (request.url.ends_with("house_icon_log.php"))
            clicks.push_back(request);
    }

    /// The frame on show that came from that file, or a name that none has.
    std::string picture(std::string_view file) {
        for (const SceneNode& node : driver().scene())
            if (node.frame.ends_with(file))
                return node.frame;
        return std::string(file);
    }

    std::filesystem::path pictures = options.serverDir() / "files";
    std::vector<std::string> downloads;
    std::vector<HttpRequest> clicks;
};

TEST_F(PortalTest, ItsAdsAreShownAndLoggedAndComeFromTheCacheInTheNextRun) {
    start();
    tap(picture("banner.png"));
    driver().back();
    tap(picture("icon.png"));
    driver().back();
    pressPlay();
    wait(1);
    EXPECT_FALSE(shows(picture("banner.png")));
    tap(picture("poster.png"));
    // The installation happens while the game is out of focus, as it would with the store in
    // front. The install_reward request expected below depends on the focus coming back.
    driver().focus(false);
    driver().recorded().device.installed = {"example.g3"};
    driver().focus(true);
    wait(2);

    EXPECT_THAT(calls().values("link", "url"),
                ElementsAre("market://g1", "https://g2.example/", "market://details?id=example.g3"));
    EXPECT_THAT(requests,
                testing::IsSupersetOf({"adixo_view", "install_click", "install_reward", "rubyinfo"}));
    EXPECT_EQ(game().message(), ""); // A promotion log that the portal refused would have brought one.
    // A duplicate would fail this, so each picture was fetched exactly once.
    EXPECT_THAT(downloads, UnorderedElementsAre("banner.png", "icon.png", "poster.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "com.ixo.HouseAd.banner.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "com.ixo.adixo.poster.png"));

    // The game ignores the answers to its click log, so the lines are sent again to hear them.
    int received = 0;
    // Sending may pass through note() again and append to clicks. Taking the list out first keeps
    // the loop from running over a vector that grows under it.
    for (const HttpRequest& click : std::exchange(clicks, {}))
        driver().wire().send(click, [&](const HttpResult& result) { received += result.ok; }).detach();
    step();
    // One line for the banner and one for the icon; each accepted answer adds 1.
    EXPECT_EQ(received, 2);

    // With the pictures gone from the server, the second run can only take them from the files
    // checked above.
    std::filesystem::remove_all(pictures);
    start();
    EXPECT_EQ(driver().find(picture("banner.png")).value().bounds, (Rect{0, 0, 320, 50}));
    pressPlay();
    EXPECT_TRUE(shows(picture("poster.png")));
}

TEST_F(PortalTest, TheDaysResultCarriesTheHouseAdAndEndsInAFullScreenAd) {
    startPlaying();
    wait(1);
    tap("xBtnA0000");
    tap(worded("startBtn"));
    driver().recorded().ads.interstitialReady = true;
    waitFor("resultImage0000", 400);
    wait(6);
    EXPECT_TRUE(shows(picture("banner.png")));

    tap("okBtn_r0000");
    EXPECT_THAT(calls().values("ad", "call"),
                testing::IsSupersetOf({"showBanner smart 8 0", "showInterstitial"}));
    wait(2);
    driver().recorded().ads.events.emit(AdEvent::InterstitialDismissed);
    EXPECT_FALSE(shows(picture("banner.png")));
    EXPECT_TRUE(shows("sky0000"));
}

TEST_F(PortalTest, AForcedUpdateLeadsToThePortalsPageAboutTheGameAndThenQuits) {
    if (!settings::STORE_PAGE.empty())
        GTEST_SKIP() << "the build names a store";
    // This truncates the constructor's file, so the version is all that is left in it. The
    // temporary stream closes at the end of the statement, before start().
    std::ofstream(options.serverDir() / "portal.json") << R"({"version": 99})";
    start();
    ASSERT_EQ(game().message(), "ver_err");
    tap("okBtn_r0000");
    wait(1.1);
    EXPECT_EQ(calls().count("quit"), 1);

    const auto links = calls().values("link", "url");
    // Has to stop the test on a mismatch, as links[0] is read next.
    ASSERT_EQ(links.size(), 1);
    EXPECT_THAT(links[0], testing::StartsWith(platform().hosts.portal + "/"));
    // Declared before the handle, so it outlives it: the callback writes here by reference.
    std::optional<HttpResult> page;
    const Handle asking =
        driver().wire().send({.url = links[0]}, [&](const HttpResult& result) { page = result; });
    ASSERT_TRUE(driver().stepUntil([&] { return page.has_value(); }, FRAME_RATE * 10));
    EXPECT_TRUE(page->ok) << page->error;
    EXPECT_THAT(page->body, testing::HasSubstr("<h1>Pimsyland</h1>"));
}

} // namespace
} // namespace pimsy
