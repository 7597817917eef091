/*
 * Puts the platform's services together, runs an engine on them and gives it its frames. Each pass
 * of the loop waits for the pacer, polls the input, runs the frames that are due and then draws at
 * most once. Signals from the engine and the input come back through the handles in `_listening`.
 * `_framesToShow` decides how long a stopped engine is still drawn.
 */
#include "desktop/Desktop.h"

#include "desktop/window/Pacer.h"

#include <SDL.h>

#include <thread>

namespace pimsy {
namespace {

/// After the engine has stopped, long enough for the pause popup to open. Then the picture stays.
constexpr int SETTLING_FRAMES = 20;

Window::Settings windowSettings(const Options& options, const PictureCodec& codec,
                                const Resources& resources) {
    return {.title = options.locale == "ko-KR" ? "핌지의 토롱토롱동물원" : "Pimsyland",
            .icon = codec.decode(resources.read("icon.png")).value(),
            .size = options.size,
            .fullscreen = options.fullscreen};
}

} // namespace

// Members are made in the order the class declares them, whatever the order here. `_platform` must
// stay after the services it names, and `_engine` after `_platform` and both generators. `base`
// must outlive this object, which keeps a reference to its HTTP client.
Desktop::Desktop(const Options& options, BaseServices& base, Resources& resources, Hosts hosts)
    : _locale(options.locale), _http(base.http), _window(windowSettings(options, base.pictures, resources)),
      _mixer(resources), _browser(base.storage, _toasts),
      _utilities(base.device, _toasts), _platform{.app = *this,
                                                  .resources = resources,
                                                  .storage = base.storage,
                                                  .preferences = base.preferences,
                                                  .http = base.http,
                                                  .audio = _mixer,
                                                  .pictures = base.pictures,
                                                  .font = base.font,
                                                  .identity = base.device,
                                                  .browser = _browser,
                                                  .gallery = _gallery,
                                                  .dialogs = _dialogs,
                                                  .ads = _ads,
                                                  .offerwalls = _offers,
                                                  .push = _push,
                                                  .deviceUtilities = &_utilities,
                                                  .tnk = &_offers,
                                                  .adSync = &_offers,
                                                  .hosts = std::move(hosts)},
      _random(options.seed) {
    // `run` steps the engine before it first draws, so the viewport is set here and not left to
    // `draw`.
    _engine.viewport = _window.viewport();
    listen();
}

// The callbacks capture `this`. `_listening` is declared after the engine, the input and the
// window, so it is destroyed before them and ends the connections first.
void Desktop::listen() {
    _listening +=
        _engine.textureExpected.connect([this](const TextureRef& texture) { _window.loadAhead(texture); });
    _listening += _input.closed.connect([this] { quit(); });
    _listening += _input.pictureSpoilt.connect([this] { redraw(); });
    _listening += _input.escaped.connect([this] {
        // An open dialog takes the escape key; the engine hears of it only when there was nothing
        // to dismiss.
        if (!_dialogs.dismiss())
            _engine.backKey.emit();
    });
}

void Desktop::run() {
    Pacer pacer(std::chrono::steady_clock::now());
    for (_quitting = false; !_quitting;) {
        std::this_thread::sleep_until(pacer.next());
        _input.poll();
        // After a slow pass several frames may be due; they run in a row and just the last state
        // is drawn. A quit inside one stops the rest.
        for (int due = pacer.take(std::chrono::steady_clock::now()); due > 0 && !_quitting; --due)
            frame();
        draw();
        // Drawing is already over in this pass, so the redraw happens in the next.
        if (_window.upkeep())
            redraw();
    }
}

// Deliveries come before the engine's step, so that the step already sees their effects.
void Desktop::frame() {
    _http.deliver();
    _gallery.deliver();
    _dialogs.deliver();
    _browser.deliver();
    _engine.frame();
}

void Desktop::redraw() {
    _window.spoil();
    // `max` keeps a longer count that is still running: 12 stays 12, while 0 becomes 1.
    _framesToShow = std::max(_framesToShow, 1);
}

void Desktop::draw() {
    // A running engine refills the count to 20 in each pass, and drawing lowers it to 19. Once the
    // engine stops, 19 more passes draw, then none until `redraw` asks for one.
    if (_engine.running())
        _framesToShow = SETTLING_FRAMES;
    if (_framesToShow == 0)
        return;
    --_framesToShow;
    _engine.viewport = _window.viewport();
    _window.show(_engine);
}

void Desktop::keepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Desktop::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace pimsy
