/*
 * Runs the game without a real device, one frame at a time, under the control of its caller. The
 * constructor joins recorded and basic services into a platform, then starts the game on it. After
 * that, time moves only through step, which delivers network traffic and a waiting picture before
 * it runs the engine's frame. Input goes to the engine directly, and screenshots come from an
 * offscreen window.
 */
#include "drive/Driver.h"

#include "desktop/window/Window.h"
#include "game/Main.h"
#include "server/LocalServer.h"

#include <fstream>
#include <utility>

namespace pimsy {
namespace {

constexpr WindowSize STAGE_SIZE{static_cast<int>(STAGE.width), static_cast<int>(STAGE.height)};

// Null when the options need no local server; the hosts are then worked out from an empty address.
std::unique_ptr<LocalServer> serverFor(const Options& options) {
    if (!options.needsLocalServer())
        return nullptr;
    return std::make_unique<LocalServer>(
        LocalServer::Options{.dataDir = options.serverDir(), .secretPrefix = true, .seed = options.seed});
}

} // namespace

// The later initialisers read _options and _server, so the class must declare these two first, in
// that order. They use the member because the parameter has been moved from.
Driver::Driver(Options options, const std::function<void(Driver&)>& prepare)
    : _options(std::move(options)),
      _server(serverFor(_options)), _platform{.app = _recorded.app,
                                              .resources = _resources,
                                              .storage = _base.storage,
                                              .preferences = _base.preferences,
                                              .http = _wire,
                                              .audio = _recorded.audio,
                                              .pictures = _base.pictures,
                                              .font = _base.font,
                                              .identity = _base.device,
                                              .browser = _recorded.browser,
                                              .gallery = _recorded.gallery,
                                              .dialogs = _recorded.dialogs,
                                              .ads = _recorded.ads,
                                              .offerwalls = _recorded.offerwalls,
                                              .push = _recorded.push,
                                              .deviceUtilities = &_recorded.device,
                                              .tnk = &_recorded.tnk,
                                              .adSync = &_recorded.adSync,
                                              .hosts = _options.hosts(_server ? _server->url() : "")} {
    _recorded.app.localeName = _options.locale;
    _recorded.device.phone = _base.device.phone;
    _recorded.device.addressBook = _base.device.contacts;
    _recorded.device.installed = _base.device.installed;
    _recorded.device.running = _base.device.running;
    const auto [width, height] = _options.size.value_or(STAGE_SIZE);
    _engine.viewport = {static_cast<double>(width), static_cast<double>(height)};
    // The last chance to set things up before the game exists: the defaults above are in place,
    // and Main is not yet built.
    if (prepare)
        prepare(*this);
    _main = std::make_unique<Main>();
}

// Shuts the game down while the members it may still use are alive.
Driver::~Driver() {
    _main->shutdown();
}

// The counter goes up before the engine runs, so during the first frame it reads 1, while
// listeners to frameBegins still see 0.
void Driver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _wire.deliver();
        offerPicture();
        frameBegins.emit();
        ++_recorded.app.framesRun;
        _engine.frame();
        frameEnded.emit();
    }
}

// The condition is tested before each step, so one that already holds costs no frame. With a limit
// of 3 it is tested up to four times around three steps.
bool Driver::stepUntil(const std::function<bool()>& condition, int mostFrames) {
    for (; !condition(); step())
        if (mostFrames-- <= 0)
            return false;
    return true;
}

void Driver::offerPicture() {
    RecordedGallery& gallery = _recorded.gallery;
    // The order of the tests matters: the gallery is marked closed only once there is both a
    // picture and a listener, and otherwise stays open for a later frame. The picture is cleared
    // before it is sent, so a listener can queue another.
    if (_nextPicture && gallery.chosen.hasListeners() && std::exchange(gallery.open, false))
        gallery.chosen.emit(*std::exchange(_nextPicture, std::nullopt));
}

// A step after each phase puts the press and the release into separate frames.
void Driver::tap(Point position) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(phase, position);
        step();
    }
}

// Repeating the current state sends nothing.
void Driver::focus(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        _engine.focusChanged.emit(focused);
}

void Driver::edit(const TextEdit& change) {
    if (!_recorded.app.textInput)
        throw std::runtime_error("no text field has the focus");
    _engine.textEdited.emit(change);
}

// The window is made at the first shot and then kept, so runs without shots never open one. It has
// the same size as the engine's viewport. Taking a shot does not step the game.
Bitmap Driver::shot() {
    if (!_window)
        _window = std::make_unique<Window>(
            Window::Settings{.size = _options.size.value_or(STAGE_SIZE), .offscreen = true});
    _window->upkeep();
    return _window->capture(_engine);
}

void Driver::saveShot(const std::filesystem::path& file) {
    const std::string png = _base.pictures.encodePng(shot());
    // Flushing inside the test makes write errors show here; otherwise they would surface when the
    // stream closes, where nobody checks.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace pimsy
