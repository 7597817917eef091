#pragma once

#include "core/SingleInstance.h"
#include "game/manager/online/Promotion.h"
#include "platform/Services.h"

namespace pimsy {

class AppShell;
struct TnkBridgeEvent;

/// Decides about the networks' ads: where the banners go, and whether and from whom a full-screen ad comes.
/// It is also the way to the run's own promotion and to the exit popup.
class AdMgr : public SingleInstance<AdMgr> {
public:
    // What the exit popup listens to.
    Signal<> exitToggled;
    Signal<const Json& /*list*/> exitIconsListed;

    /// At the app's start: has the first interstitial and the exit banner fetched.
    void preLoad();

    /// Takes the start-up configuration.
    void init(const Json& result, AppShell& main, Sprite& game);

    /// Whether the screen's present state allows the smart banner.
    bool isBanner = false;

    /// Shows the smart banner where it is allowed, or hides it.
    void visibleAd(bool show);

    /// The exit banner, which takes the smart banner's place.
    void showMediumAd(bool show, BannerPosition position = BannerPosition::MiddleCentre, int offset = 0);

    /// Shows a full-screen ad with that probability, by default the portal's. True when one was shown.
    bool showFullBanner(std::optional<double> probability = {});

    void showExit() { exitToggled.emit(); }

    void showAdIxoPopup() { _promotion.show(); }
    void activeAdIxo() { _promotion.reward(); }

private:
    void initExitBanner();
    void readWeights(const Json& result);
    bool showAdMob();
    bool showTnk();
    void onAdMobEvent(AdEvent event);
    void onTnkEvent(const TnkBridgeEvent& event);

    AppShell* _main = nullptr;
    BannerPosition _banner_pos = BannerPosition::BottomCentre;
    double _full_banner_prob = 0.5;
    double _admob_full_score = 1; ///< AdMob's share of the first tries; TNK has the rest.
    Promotion _promotion;
    Handles _activities;
};

} // namespace pimsy
