#pragma once

#include "desktop/BaseServices.h"
#include "desktop/Options.h"
#include "drive/Wire.h"
#include "drive/recorded/RecordedServices.h"
#include "drive/recorded/SceneList.h"
#include "embedded/EmbeddedResources.h"
#include "engine/Engine.h"

namespace pimsy {

class LocalServer;
class Main;
class Window;

/// Plays the real game off screen on a virtual clock, with its real storage, HTTP client and renderer.
/// What would reach outside the program is recorded instead. Positions are stage pixels.
class Driver {
public:
    /// Starts the game. `prepare` can script the services before the game first asks them anything.
    explicit Driver(Options options, const std::function<void(Driver&)>& prepare = {});

    /// Shuts down as the game does.
    ~Driver();

    /// Runs frames and draws none.
    void step(int frames = 1);

    /// Steps until the condition holds. False if it still does not after that many frames.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, int mostFrames);

    void touch(TouchPhase phase, Point position) { _engine.touch(0, phase, position); }

    /// Down, one frame, up, one frame.
    void tap(Point position);
    void wheel(Point pointer, double steps) { _engine.wheelTurned.emit(pointer, steps); }
    void back() { _engine.backKey.emit(); }
    void focus(bool focused);

    /// Both throw when no text field has the focus.
    void type(const std::string& text) { edit({TextEdit::Kind::Type, text}); }
    void erase() { edit({TextEdit::Kind::Erase}); }

    /// The file's bytes that the gallery gives next.
    void pick(std::string bytes) { _nextPicture = std::move(bytes); }

    /// Draws the frame, at the size of the options. The first shot makes the GL context.
    [[nodiscard]] Bitmap shot();

    /// Writes a shot as a PNG, or throws.
    void saveShot(const std::filesystem::path& file);

    [[nodiscard]] std::vector<SceneNode> scene() const { return listScene(_engine); }

    /// The topmost picture of that frame, or that text, on show.
    [[nodiscard]] std::optional<SceneNode> find(std::string_view frameOrText) const {
        return findInScene(_engine, frameOrText);
    }

    [[nodiscard]] Main& main() { return *_main; }
    [[nodiscard]] RecordedServices& recorded() { return _recorded; }
    [[nodiscard]] Wire& wire() { return _wire; }

    /// Around the engine's part of each frame.
    Signal<> frameBegins;
    Signal<> frameEnded;

private:
    void edit(const TextEdit& change);
    void offerPicture();

    Options _options;
    EmbeddedResources _resources;
    BaseServices _base{_options.dataDir, _resources};
    std::unique_ptr<LocalServer> _server;
    Wire _wire{_base.http};
    RecordedServices _recorded;
    Platform _platform;
    Random _random{_options.seed};
    Random _sideRandom{0x5eed}; ///< Fixed, so that a whole run repeats; `--seed` leaves it alone.
    Engine _engine{_platform, _random, _sideRandom};
    std::unique_ptr<Window> _window;
    std::unique_ptr<Main> _main;
    std::optional<std::string> _nextPicture;
    bool _focused = true;
};

} // namespace pimsy
