#pragma once

#include "core/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

/// The native half of a bridge: functions called by name, and status messages that come back between frames.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;

    virtual std::string call(std::string_view function, const std::vector<std::string>& arguments) = 0;

    Signal<const std::string& /*code*/, const std::string& /*level*/> status;
};

enum class BannerSize { Smart, Medium };
enum class BannerPosition { TopCentre = 2, MiddleCentre = 5, BottomCentre = 8 };

enum class AdEvent {
    InterstitialReceived,
    InterstitialFailedToReceive,
    InterstitialFailedToShow,
    InterstitialDismissed,
    BannerReceived,
    BannerDismissed,
};

/// The network of the banners and interstitials. The banner with the empty name is the smart one.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void setKeys(std::string_view bannerId, std::string_view interstitialId) = 0;
    virtual void showBanner(BannerSize size, BannerPosition position, int offset, std::string_view name) = 0;
    virtual void hideBanner(std::string_view name) = 0;
    virtual void cacheInterstitial() = 0;
    [[nodiscard]] virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;

    Signal<AdEvent> events;
};

/// The analytics session and the two offerwalls that need no bridge.
class Offerwalls {
public:
    virtual ~Offerwalls() = default;

    virtual void startApplication() = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    virtual void setUserId(std::string_view userId) = 0;
    virtual void openAdpopcorn() = 0;
    virtual void initNas(bool testMode) = 0;
    virtual void openNas(std::string_view userData) = 0;
};

class PushService {
public:
    virtual ~PushService() = default;

    /// Answers "registrationID:" and the id when it is known at once; otherwise `registered` brings it.
    virtual std::string registerDevice(std::string_view senderId) = 0;
    virtual void unregisterDevice() = 0;

    Signal<const std::string& /*registrationId*/> registered;
    Signal<> unregistered;
};

} // namespace pimsy
