/*
 * Fires platform events and taps at a faked device and compares the calls that reach the ad
 * networks, covering banners, the full-screen ad shared by two networks, and the offerwalls. A
 * test first feeds settings through configure() or weigh(), then acts, then reads the calls.
 * Reading them with takeCalls() also empties the log, so an expectation covers what happened since
 * the last reading. Delays are crossed with wait(), just before and just at the moment something
 * is due.
 */
#include "AdTest.h"

#include "game/manager/online/AdMgr.h"
#include "game/manager/online/AdMgrConst.h"

namespace pimsy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* TNK_PREPARE = "tnk_incentiveAd PREPARE";
constexpr const char* TNK_SHOW = "tnk_incentiveAd SHOW";

class NetworkAdsTest : public AdTest {
protected:
    // Takes the settings as Json and not as numbers, so that a case can also send text, a word or
    // null where a figure belongs.
    void weigh(const Json& probability, const Json& adMob, const Json& tnk) {
        configure({{"full_banner_prob", probability}, {"admob_full_score", adMob}, {"tnk_full_score", tnk}});
    }

    static AdMgr& ads() { return AdMgr::getInstance(); }
};

TEST_F(NetworkAdsTest, TheSmartBannerShowsOnlyWhereTheScreenAllowsAndYieldsToTheExitBanner) {
    configure({{"banner_pos", "T"}});
    // Neither this event nor the closing of the exit popup may bring up a smart banner, since
    // play() has not yet led to a screen that allows one.
    fake.ads.events.emit(AdEvent::BannerDismissed);
    engine.backKey.emit();
    engine.backKey.emit();
    EXPECT_THAT(takeCalls(),
                ElementsAre("showBanner medium 2 5 exitBanner", "hideBanner", "hideBanner exitBanner"));

    play();
    fake.calls.take();
    // Once the game is in play, losing the focus shows the smart banner and regaining it, at the
    // end of the test, hides it.
    engine.focusChanged.emit(false);
    EXPECT_THAT(takeCalls(), ElementsAre("showBanner smart 2 0"));
    // The exit banner borrows the one banner id. Closing the popup has to restore both the smart
    // banner and its id.
    engine.backKey.emit();
    EXPECT_EQ(fake.ads.bannerId, AdMgrConst::admob_exit_id);
    engine.backKey.emit();
    EXPECT_EQ(takeCalls().back(), "showBanner smart 2 0");
    EXPECT_EQ(fake.ads.bannerId, AdMgrConst::admob_id);
    engine.focusChanged.emit(true);
    EXPECT_THAT(takeCalls(), ElementsAre("hideBanner"));
}

TEST_F(NetworkAdsTest, AFullScreenAdGoesByChanceThenByWeightThenToWhoeverHasOne) {
    struct Case {
        Json probability, adMob, tnk;
        std::deque<double> draws;
        bool adMobReady, tnkReady;
        std::string shown;
    };
    // The first draw must lie below the probability: 0.5 against 0.5 shows nothing, 0.49 goes on.
    // The second picks the network by weight: with 1 and 3 the first share is 1/4, so 0.24 gives
    // the interstitial and 0.25 gives TNK. A network with no ad ready hands over to the other.
    // With both weights zero the interstitial is taken, a word counts as weight zero, and a null
    // probability means no ad.
    const Case cases[] = {
        {0.5, 1, 3, {0.5, 0}, true, true, ""},
        {0.5, 1, 3, {0.49, 0.24}, true, true, "showInterstitial"},
        {"0.5", "1", "3", {0.49, 0.25}, true, true, TNK_SHOW},
        {1, 1, 3, {0.99, 0.24}, false, true, TNK_SHOW},
        {1, 1, 3, {0, 0.25}, true, false, "showInterstitial"},
        {1, 1, 3, {0, 0}, false, false, ""},
        {1, 0, 0, {0, 0.99}, true, true, "showInterstitial"},
        {1, "many", 1, {0, 0}, true, true, TNK_SHOW},
        {nullptr, 1, 1, {0, 0}, true, true, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // A shown interstitial leaves the engine stopped, as the next test verifies, so every row
        // starts it again.
        engine.start();
        weigh(each.probability, each.adMob, each.tnk);
        fake.ads.interstitialReady = each.adMobReady;
        fake.tnk.answers["tnk_incentiveAd HAS_AD"] = each.tnkReady ? "true" : "false";
        sideRandom.script = each.draws;
        fake.calls.take();
        EXPECT_EQ(ads().showFullBanner(), !each.shown.empty());
        Texts made = takeCalls();
        // Readiness queries are removed wherever they occur, so the comparison does not depend on
        // how often a row asks.
        std::erase(made, "tnk_incentiveAd HAS_AD");
        EXPECT_EQ(made, each.shown.empty() ? Texts{} : (Texts{each.shown, "hideBanner"}));
    }
}

TEST_F(NetworkAdsTest, TheGameComesBackFromAnInterstitialWithNoChangeOfFocus) {
    weigh(1, 1, 0);
    fake.ads.interstitialReady = true;
    for (const AdEvent end : {AdEvent::InterstitialDismissed, AdEvent::InterstitialFailedToShow}) {
        ASSERT_TRUE(ads().showFullBanner());
        EXPECT_FALSE(engine.running());
        EXPECT_FALSE(shows("playBtn0000"));

        fake.calls.take();
        fake.ads.events.emit(end);
        EXPECT_TRUE(engine.running());
        EXPECT_TRUE(shows("playBtn0000"));
        // The next interstitial is loaded three seconds after the last one ended, whether it was
        // dismissed or failed to show: nothing at 2.9, one request at 3.0.
        wait(2.9);
        EXPECT_THAT(takeCalls(), IsEmpty());
        wait(0.1);
        EXPECT_THAT(takeCalls(), ElementsAre("cacheInterstitial"));
    }
}

TEST_F(NetworkAdsTest, TnkIsKeptPreparedOnlyWhenItHasAShare) {
    weigh(1, 0, 0);
    fake.tnk.status.emit("tnkOnClose", "");
    EXPECT_THAT(takeCalls(), Not(Contains(TNK_PREPARE)));

    weigh(1, 1, 3);
    EXPECT_THAT(takeCalls(), Contains(TNK_PREPARE));
    fake.tnk.status.emit("tnkOnClose", "");
    EXPECT_THAT(takeCalls(), ElementsAre(TNK_PREPARE));
    // A closed ad is replaced at once, but a failed one waits three seconds before the next
    // attempt.
    fake.tnk.status.emit("tnkFailCanceled", "");
    EXPECT_THAT(takeCalls(), IsEmpty());
    wait(3);
    EXPECT_THAT(takeCalls(), ElementsAre(TNK_PREPARE));
}

TEST_F(NetworkAdsTest, EachFreeBannerOpensItsOfferwallForTheCustomer) {
    configure(Json::object());
    play();
    game().showPopup(PopupId::Ruby);
    wait(0.5);
    fake.calls.take();
    // The taps account for the first six calls and the focus changes for the last two. The fixed
    // order also requires the customer number to be set before a list that depends on it opens.
    for (const char* banner : {"freeBanner0001", "freeBanner0003", "freeBanner0005", "freeBanner0007"})
        tap(banner);
    engine.focusChanged.emit(false);
    engine.focusChanged.emit(true);
    EXPECT_THAT(takeCalls({"native", "offerwall"}),
                ElementsAre("tnk_setCustno 42", "tnk_showAdList", "adsynclist 42", "setUserId 42",
                            "openAdpopcorn", "openNas 42", "endSession", "startSession"));
}

} // namespace
} // namespace pimsy
