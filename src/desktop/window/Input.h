#pragma once

#include "core/Signal.h"
#include "engine/scene/Touch.h"

#include <cstdint>

union SDL_Event;

namespace pimsy {

class Engine;
class Window;

/// Turns the window's events into the engine's touches, text and focus changes.
class Input {
public:
    Input(Window& window, Engine& engine);

    /// Handles the events that have come.
    void poll();

    Signal<> closed; ///< By the window's button, SIGINT or SIGTERM.
    Signal<> escaped;
    Signal<> pictureSpoilt; ///< The window must be drawn again, even if nothing has changed.

private:
    void handle(const SDL_Event& event);
    void onWindow(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void onMouse(TouchPhase phase, std::uint32_t mouse, int x, int y);
    void onFinger(TouchPhase phase, const SDL_Event& event);
    void setFocus(bool focused);

    Window& _window;
    Engine& _engine;
    bool _focused = true;
};

} // namespace pimsy
