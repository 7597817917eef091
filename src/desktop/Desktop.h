#pragma once

#include "desktop/BaseServices.h"
#include "desktop/Options.h"
#include "desktop/UptimeClock.h"
#include "desktop/audio/Mixer.h"
#include "desktop/services/AbsentServices.h"
#include "desktop/services/FileChooser.h"
#include "desktop/services/OverlayDialogs.h"
#include "desktop/services/PcUtilities.h"
#include "desktop/services/SystemBrowser.h"
#include "desktop/services/Toasts.h"
#include "desktop/window/Input.h"
#include "desktop/window/Window.h"
#include "engine/Engine.h"

namespace pimsy {

/// The platform on a PC, with an engine running on it and the loop that gives it its frames.
class Desktop final : private AppRuntime {
public:
    /// Opens the window, or throws a line fit for the user.
    Desktop(const Options& options, BaseServices& base, Resources& resources, Hosts hosts);

    /// Until the app quits or the window is closed.
    void run();

private:
    [[nodiscard]] std::string locale() const override { return _locale; }
    void keepAwake(bool awake) override;
    void setTextInput(bool on) override;
    void quit() override { _quitting = true; }
    [[nodiscard]] std::int64_t uptimeMs() const override { return _uptime.milliseconds(); }

    void listen();
    void frame();
    void draw();
    /// What is on the window is gone: the next loop draws it, even if the engine is stopped.
    void redraw();

    UptimeClock _uptime;
    std::string _locale;
    CurlHttp& _http;
    Window _window;
    Mixer _mixer;
    Toasts _toasts;
    OverlayDialogs _dialogs;
    SystemBrowser _browser;
    FileChooser _gallery{_toasts};
    PcUtilities _utilities;
    NoAds _ads;
    NoOffers _offers{_toasts};
    LocalPush _push;
    Platform _platform;
    Random _random;
    Random _sideRandom{freshSeed()};
    Engine _engine{_platform, _random, _sideRandom};
    Input _input{_window, _engine};
    Handles _listening;

    int _framesToShow = 0; ///< How many more are drawn if the engine is stopped.
    bool _quitting = false;
};

} // namespace pimsy
