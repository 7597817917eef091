/*
 * Runs the banners and full-screen ads of two networks, AdMob and TNK. preLoad sets the ad units
 * and starts the first fetches, and init then takes the probabilities, the banner position and the
 * main object, without which showFullBanner shows nothing. A full-screen ad hides the smart
 * banner, and the network's closing event brings it back and has the next ad fetched. With
 * AppInfo::adFlag off, preLoad and init do nothing, so neither banners nor full-screen ads appear.
 */
#include "game/manager/online/AdMgr.h"

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "game/bridges/TnkBridge.h"
#include "game/events/SceneRoot.h"
#include "game/manager/online/AdMgrConst.h"
#include "game/util/AppInfo.h"

#include <limits>

namespace pimsy {
namespace {

constexpr std::string_view SMART_BANNER = "";
constexpr std::string_view EXIT_BANNER = "exitBanner";
constexpr double REFETCH_SECONDS = 3;

/// Not-a-number for a key that holds none, so that no chance drawn against it comes up.
double setting(const Json& result, std::string_view key) {
    return numberAt(result, key).value_or(std::numeric_limits<double>::quiet_NaN());
}

// The smart banner and the exit banner have different units but are set through the same call, so
// this must run before each showBanner. The interstitial's unit is passed along unchanged.
void useBannerUnit(std::string_view unit) {
    platform().ads.setKeys(unit, AdMgrConst::admob_full_id);
}

void prepareTnk() {
    TnkBridge::getInstance().TnkIncentiveAd(TnkBridge::TNK_PREPARE);
}

} // namespace

void AdMgr::preLoad() {
    if (!AppInfo::adFlag)
        return;
    useBannerUnit(AdMgrConst::admob_id);
    // Connected before the fetch is asked for, so that its outcome finds a listener.
    _activities += platform().ads.events.connect([this](AdEvent event) { onAdMobEvent(event); });
    platform().ads.cacheInterstitial();
    initExitBanner();
}

void AdMgr::init(const Json& result, AppShell& main, Sprite& game) {
    if (!AppInfo::adFlag)
        return;
    _main = &main;
    _full_banner_prob = setting(result, "full_banner_prob");
    exitIconsListed.emit(member(result, "admob_exit_house"));
    _banner_pos =
        textAt(result, "banner_pos") == "T" ? BannerPosition::TopCentre : BannerPosition::BottomCentre;
    readWeights(result);
    _promotion.readyAdIxoPopup(result, game);
}

void AdMgr::visibleAd(bool show) {
    if (!AppInfo::adFlag)
        return;
    if (!show) {
        platform().ads.hideBanner(SMART_BANNER);
    } else if (isBanner) {
        useBannerUnit(AdMgrConst::admob_id);
        platform().ads.showBanner(BannerSize::Smart, _banner_pos, 0, SMART_BANNER);
    }
}

void AdMgr::showMediumAd(bool show, BannerPosition position, int offset) {
    if (!AppInfo::adFlag)
        return;
    if (show) {
        useBannerUnit(AdMgrConst::admob_exit_id);
        platform().ads.showBanner(BannerSize::Medium, position, offset, EXIT_BANNER);
    } else {
        platform().ads.hideBanner(EXIT_BANNER);
    }
    visibleAd(!show);
}

bool AdMgr::showFullBanner(std::optional<double> probability) {
    if (!_main || !sideRng().chance(probability.value_or(_full_banner_prob)))
        return false;
    // The draw only decides who is asked first; the other network is asked when the first has no
    // ad. With a share of 0.75, AdMob goes first in three of four cases.
    const bool shown =
        sideRng().chance(_admob_full_score) ? showAdMob() || showTnk() : showTnk() || showAdMob();
    if (shown)
        visibleAd(false);
    return shown;
}

// Showing the banner and hiding it at once gets it fetched ahead of its first use.
void AdMgr::initExitBanner() {
    showMediumAd(true);
    showMediumAd(false);
}

void AdMgr::readWeights(const Json& result) {
    const double adMob = setting(result, "admob_full_score");
    const double tnk = setting(result, "tnk_full_score");
    // Weights of 3 and 1 give 0.75. Two zeros would divide 0 by 0, so they count as AdMob alone. A
    // missing weight makes the share not-a-number, which is not below 1, so TNK is then not
    // prepared.
    _admob_full_score = adMob == 0 && tnk == 0 ? 1 : adMob / (adMob + tnk);
    if (_admob_full_score < 1) {
        _activities += TnkBridge::getInstance().events.connect(
            [this](const TnkBridgeEvent& event) { onTnkEvent(event); });
        prepareTnk();
    }
}

bool AdMgr::showAdMob() {
    if (!platform().ads.isInterstitialReady())
        return false;
    // The engine and the game's view stay off until onAdMobEvent hears that the ad was dismissed
    // or failed to show.
    engine().stop();
    _main->setVisibleGame(false);
    platform().ads.showInterstitial();
    return true;
}

bool AdMgr::showTnk() {
    TnkBridge& tnk = TnkBridge::getInstance();
    if (tnk.TnkIncentiveAd(TnkBridge::TNK_HAS_AD) != "true")
        return false;
    tnk.TnkIncentiveAd(TnkBridge::TNK_SHOW);
    return true;
}

void AdMgr::onAdMobEvent(AdEvent event) {
    switch (event) {
    case AdEvent::InterstitialDismissed:
    case AdEvent::InterstitialFailedToShow:
        // No return of the focus is sure to follow, so the engine cannot be left to wait for one.
        engine().start();
        if (_main)
            _main->setVisibleGame(true);
        visibleAd(true);
        // The interstitial is used up or failed, so a new one is fetched as after a failed fetch,
        // which needs only this part because nothing was stopped for it.
        [[fallthrough]];
    case AdEvent::InterstitialFailedToReceive:
        _activities += delayedCall(REFETCH_SECONDS, [] { platform().ads.cacheInterstitial(); });
        break;
    case AdEvent::BannerDismissed:
        visibleAd(true);
        break;
    case AdEvent::InterstitialReceived:
    case AdEvent::BannerReceived:
        break;
    }
}

void AdMgr::onTnkEvent(const TnkBridgeEvent& event) {
    if (event.type == TnkBridgeEvent::TNK_FULL_ONCLOSE) {
        prepareTnk();
        visibleAd(true);
    } else if (event.type == TnkBridgeEvent::TNK_FAIL_CANCELED) {
        _activities += delayedCall(REFETCH_SECONDS, prepareTnk);
    }
}

} // namespace pimsy
