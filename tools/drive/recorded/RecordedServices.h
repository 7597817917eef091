#pragma once

#include "core/Clock.h"
#include "drive/recorded/CallLog.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Services.h"

// Platform services that write down what they are asked instead of doing it. Their public fields script
// their answers.

namespace pimsy {

class Recorder {
public:
    explicit Recorder(CallLog& log) : _log(log) {}

protected:
    CallLog& _log;
};

/// Records "quit". Its clock is virtual, so that a run can be repeated: whoever runs the frames counts them,
/// and a stall is a jump of real time with no frames in it.
struct RecordedApp : AppRuntime, Recorder {
    using Recorder::Recorder;
    [[nodiscard]] std::string locale() const override { return localeName; }
    void keepAwake(bool on) override { awake = on; }
    void setTextInput(bool on) override { textInput = on; }
    void quit() override { _log.record("quit"); }
    [[nodiscard]] std::int64_t uptimeMs() const override { return framesRun * 1000 / FRAME_RATE + stalledMs; }

    std::string localeName = "en-US";
    bool awake = false;
    bool textInput = false;
    std::int64_t framesRun = 0;
    std::int64_t stalledMs = 0;
};

/// Records "sound" {name, loops, volume}, "volume" {name, volume} and "stopSounds".
struct RecordedAudio : Audio, Recorder {
    using Recorder::Recorder;
    Channel play(std::string_view name, const Playback& playback) override;
    void setVolume(Channel channel, double volume) override;
    void stopAll() override;

private:
    std::uint64_t _starts = 0;
    std::map<Channel, std::string> _looping; ///< Only these last long enough to have their volume changed.
};

/// Records "link" {url}, with a posted form's fields beside the address.
struct RecordedBrowser : Browser, Recorder {
    using Recorder::Recorder;
    void open(std::string_view url) override { post(url, {}); }
    void post(std::string_view url, const FormFields& fields) override;
};

/// Records "gallery". The choice is made by emitting `chosen`.
struct RecordedGallery : Gallery, Recorder {
    using Recorder::Recorder;
    [[nodiscard]] bool available() const override { return present; }
    Handle pick(std::function<void(const std::string&)> done) override;

    bool present = true;
    bool open = false; ///< Set by each `pick`.
    Signal<const std::string&> chosen;
};

/// Records "alert" {title, message, first, second}. A button is pressed by emitting `pressed`.
struct RecordedDialogs : Dialogs, Recorder {
    using Recorder::Recorder;
    Handle alert(const AlertDialog& dialog, std::function<void(int)> done) override;

    Signal<int> pressed;
};

/// Records "share" {title, subject, body}, "toast" {text} and "launch" {package}.
struct RecordedDevice : DeviceUtilities, Recorder {
    using Recorder::Recorder;
    [[nodiscard]] std::vector<Contact> contacts() override { return addressBook; }
    [[nodiscard]] std::string ownPhoneNumber() override { return phone; }
    void share(std::string_view chooserTitle, std::string_view subject, std::string_view body) override;
    void toast(std::string_view text) override { _log.record("toast", {{"text", std::string(text)}}); }
    [[nodiscard]] bool isInstalled(std::string_view package) override;
    [[nodiscard]] bool isRunning(std::string_view package) override;
    [[nodiscard]] bool launch(std::string_view package) override;

    std::string phone;
    std::vector<Contact> addressBook;
    std::vector<std::string> installed;
    std::vector<std::string> running;
};

/// Records "native" {call}: the function and its arguments, joined by blanks. `answers` has the same keys.
struct RecordedExtension : NativeExtension, Recorder {
    using Recorder::Recorder;
    std::string call(std::string_view function, const std::vector<std::string>& arguments) override;

    std::map<std::string, std::string> answers;
};

/// Records "ad" {call}: the operation and its arguments, joined by blanks.
struct RecordedAds : AdNetwork, Recorder {
    using Recorder::Recorder;
    void setKeys(std::string_view banner, std::string_view) override { bannerId = banner; }
    void showBanner(BannerSize size, BannerPosition position, int offset, std::string_view name) override;
    void hideBanner(std::string_view name) override;
    void cacheInterstitial() override { _log.record("ad", {{"call", "cacheInterstitial"}}); }
    [[nodiscard]] bool isInterstitialReady() override { return interstitialReady; }
    void showInterstitial() override { _log.record("ad", {{"call", "showInterstitial"}}); }

    std::string bannerId;
    bool interstitialReady = false;
};

/// Records "offerwall" {call}: the operation and its argument, joined by a blank.
struct RecordedOfferwalls : Offerwalls, Recorder {
    using Recorder::Recorder;
    void startApplication() override { record("startApplication"); }
    void startSession() override { record("startSession"); }
    void endSession() override { record("endSession"); }
    void setUserId(std::string_view userId) override { record("setUserId " + std::string(userId)); }
    void openAdpopcorn() override { record("openAdpopcorn"); }
    void initNas(bool testMode) override { record(testMode ? "initNas test" : "initNas"); }
    void openNas(std::string_view userData) override { record("openNas " + std::string(userData)); }

private:
    void record(const std::string& call) { _log.record("offerwall", {{"call", call}}); }
};

/// Records "push" {call}. Unless `silent`, it registers and unregisters at once.
struct RecordedPush : PushService, Recorder {
    using Recorder::Recorder;
    std::string registerDevice(std::string_view senderId) override;
    void unregisterDevice() override;

    bool silent = false;
};

/// All of them, writing to one log.
struct RecordedServices {
    CallLog calls;
    RecordedApp app{calls};
    RecordedAudio audio{calls};
    RecordedBrowser browser{calls};
    RecordedGallery gallery{calls};
    RecordedDialogs dialogs{calls};
    RecordedDevice device{calls};
    RecordedExtension tnk{calls};
    RecordedExtension adSync{calls};
    RecordedAds ads{calls};
    RecordedOfferwalls offerwalls{calls};
    RecordedPush push{calls};
};

} // namespace pimsy
