/*
 * Opens an SDL window with an OpenGL ES 2 context and puts the engine's picture on it. What lasts
 * as long as the window is held in `Native`; what dies with a GL context is held in `Context`, and
 * is replaced as a whole when that context is lost. `show` builds a draw list, compares it with
 * what is on the window, and renders, swaps and notes it only if they differ. `spoil` or a new
 * context makes the next comparison fail.
 */
#include "desktop/window/Window.h"

#include "core/Text.h"
#include "desktop/Environment.h"
#include "desktop/SdlSubsystem.h"
#include "desktop/graphics/GlRenderer.h"
#include "desktop/graphics/ShownPicture.h"
#include "desktop/graphics/Surface.h"
#include "engine/Engine.h"
#include "engine/render/Batcher.h"

#include <GLES2/gl2ext.h>

namespace pimsy {
namespace {

/// How much of the free screen the window takes by default.
constexpr double COMFORTABLE_SHARE = 0.85;

// Adds SDL's last error, so it has to be called before another SDL call can overwrite that.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
std::uint32_t chooseVideoDriver(bool offscreen) {
    // SDL tries the names in order: with both displays set, "x11,wayland". A driver chosen in the
    // environment replaces them, and `offscreen` overrules even that.
    std::vector<std::string> drivers;
    if (!environment("DISPLAY").empty())
        drivers.emplace_back("x11");
    if (!environment("WAYLAND_DISPLAY").empty())
        drivers.emplace_back("wayland");
    if (const std::string chosen = environment("SDL_VIDEODRIVER"); !chosen.empty())
        drivers = {chosen};
    if (offscreen)
        drivers = {"offscreen"};
    if (drivers.empty())
        throw std::runtime_error("there is no display to open a window on");
    // At a lower priority, SDL would let its environment variable win over the hint, even when the
    // offscreen driver is wanted.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, join(drivers, ",").c_str(), SDL_HINT_OVERRIDE);
    // With no event loop, nobody would hear of the signals that SDL catches.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

WindowSize comfortableSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return {static_cast<int>(STAGE.width), static_cast<int>(STAGE.height)};
    // Keeps the stage's 5 to 3 shape. A free area of 1920 by 1040 gives min(384, 346) = 346, of
    // which 85% is 294, and so a window of 1470 by 882.
    const int unit = static_cast<int>(COMFORTABLE_SHARE * std::min(screen.w / 5, screen.h / 3));
    return {5 * unit, 3 * unit};
}

SDL_Window* openWindow(const Window::Settings& settings) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const auto [width, height] = settings.size ? *settings.size : comfortableSize();
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
}

SDL_GLContext makeContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        fail("OpenGL ES 2 is not available");
    // Makes a swap wait for the display's refresh. It applies to the current context, which is the
    // one just created.
    SDL_GL_SetSwapInterval(1);
    return context;
}

} // namespace

struct Window::Native {
    // The driver hints count only if they are set before SDL's video starts, hence the call within
    // this initializer.
    explicit Native(Settings& settings) : video(chooseVideoDriver(settings.offscreen)) {
        if (!video)
            fail("there is no display to open a window on");
        window.reset(openWindow(settings));
        if (!window)
            fail("cannot open a window");
        if (!settings.icon.pixels.empty())
            SDL_SetWindowIcon(window.get(), surfaceOver(settings.icon).get());
    }

    // Members are destroyed in reverse order, so the window goes before the video system it needs.
    SdlSubsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
};

struct Window::Context {
    explicit Context(SDL_Window* window) : gl(makeContext(window)) {}

    // Stays first: the members below are then built with the context current, and destroyed before
    // it.
    Owned<void, SDL_GL_DeleteContext> gl;
    GlRenderer renderer;
    Batcher batcher;
    ShownPicture shown; ///< A new context has shown nothing yet.
};

Window::Window(Settings settings) : _native(std::make_unique<Native>(settings)) {
    replaceContext();
}

// Defined here because `unique_ptr` needs the full types of `Native` and `Context` to delete them.
Window::~Window() = default;

void Window::replaceContext() {
    // A plain assignment would build the new context before destroying the old, whose clean-up
    // would then run with the new one current.
    _context.reset();
    _context = std::make_unique<Context>(_native->window.get());
}

Point Window::viewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_native->window.get(), &width, &height);
    // A side of 0 becomes 1, so that it can be divided by.
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

Point Window::toStage(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_native->window.get(), &width, &height);
    // Takes the middle of the mouse's pixel: in a window 1600 wide, x = 0 gives 0.25 and x = 1599
    // gives 799.75, both inside the stage.
    return {(x + 0.5) * STAGE.width / std::max(width, 1), (y + 0.5) * STAGE.height / std::max(height, 1)};
}

void Window::draw(const Engine& engine) {
    _context->renderer.draw(_context->batcher.build(engine), viewport());
}

// In software, drawing the same picture again would cost as much as a new one.
void Window::show(const Engine& engine) {
    const Point size = viewport();
    const DrawList& list = _context->batcher.build(engine);
    if (_context->shown.isShowing(list, size))
        return;
    _context->renderer.draw(list, size);
    SDL_GL_SwapWindow(_native->window.get());
    _context->shown.note(list, size);
}

void Window::spoil() {
    _context->shown.forget();
}

Bitmap Window::capture(const Engine& engine) {
    // Always draws, since a swap may leave the back buffer undefined. Without a swap, the window
    // keeps its picture.
    draw(engine);
    return _context->renderer.capture();
}

void Window::loadAhead(TextureRef texture) {
    _context->renderer.textures.loadAhead(std::move(texture));
}

// The context can be lost while the picture stands still, and then the next change would go to a dead one.
bool Window::upkeep() {
    if (glGetError() == GL_CONTEXT_LOST_KHR) {
        replaceContext();
        return true;
    }
    _context->renderer.textures.upkeep();
    return false;
}

} // namespace pimsy
