#pragma once

#include "platform/Services.h"

// The outside services of a phone cannot be had on a PC. These stand in for them and promise nothing.

namespace pimsy {

class Toasts;

/// Never has an ad.
class NoAds final : public AdNetwork {
public:
    void setKeys(std::string_view, std::string_view) override {}
    void showBanner(BannerSize, BannerPosition, int, std::string_view) override {}
    void hideBanner(std::string_view) override {}
    void cacheInterstitial() override {}
    [[nodiscard]] bool isInterstitialReady() override { return false; }
    void showInterstitial() override;

private:
    Handle _failing;
};

/// All four offerwalls, with the native halves of the two bridges. Opening one says that it has no offers.
class NoOffers final : public Offerwalls, public NativeExtension {
public:
    explicit NoOffers(Toasts& toasts) : _toasts(toasts) {}

    void startApplication() override {}
    void startSession() override {}
    void endSession() override {}
    void setUserId(std::string_view) override {}
    void openAdpopcorn() override { apologise(); }
    void initNas(bool) override {}
    void openNas(std::string_view) override { apologise(); }

    std::string call(std::string_view function, const std::vector<std::string>& arguments) override;

private:
    void apologise();

    Toasts& _toasts;
};

/// Registers at once, so that the switch is remembered. No message ever arrives.
class LocalPush final : public PushService {
public:
    std::string registerDevice(std::string_view) override;
    void unregisterDevice() override;

private:
    Handle _unregistering;
};

} // namespace pimsy
