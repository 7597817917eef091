/*
 * Empties SDL's event queue at each `poll` and sorts the events by type. Mouse and finger events
 * become engine touches in stage pixels, keys and typed text become edits, and window events
 * become focus changes or a call to draw again. What concerns the program as a whole, such as
 * closing, goes out through this class's own signals. An event of another type is dropped.
 */
#include "desktop/window/Input.h"

#include "desktop/window/Window.h"
#include "engine/Engine.h"

#include <SDL.h>

#include <utility>

namespace pimsy {
namespace {

/// Fingers count up from 0.
constexpr int MOUSE_TOUCH = -1;

} // namespace

Input::Input(Window& window, Engine& engine) : _window(window), _engine(engine) {
    // SDL starts with it on, and an input method would then take the keys.
    SDL_StopTextInput();
}

void Input::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return closed.emit();
    case SDL_WINDOWEVENT:
        return onWindow(event);
    case SDL_RENDER_DEVICE_RESET:
        // The new context must stand before the signal goes out, so that a listener that draws at
        // once draws on it.
        _window.replaceContext();
        return pictureSpoilt.emit();
    case SDL_KEYDOWN:
        return onKey(event);
    case SDL_TEXTINPUT:
        return _engine.textEdited.emit({TextEdit::Kind::Type, event.text.text});
    case SDL_TEXTEDITING:
        return _engine.textEdited.emit({TextEdit::Kind::Compose, event.edit.text});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto& button = event.button; button.button == SDL_BUTTON_LEFT)
            onMouse(button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, button.which,
                    button.x, button.y);
        return;
    case SDL_MOUSEMOTION:
        return onMouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
        return _engine.wheelTurned.emit(_window.toStage(event.wheel.mouseX, event.wheel.mouseY),
                                        event.wheel.preciseY);
    case SDL_FINGERDOWN:
        return onFinger(TouchPhase::Began, event);
    case SDL_FINGERMOTION:
        return onFinger(TouchPhase::Moved, event);
    case SDL_FINGERUP:
        return onFinger(TouchPhase::Ended, event);
    }
}

void Input::onWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return setFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return setFocus(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return pictureSpoilt.emit();
    }
}

void Input::onKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Erasing comes as a key, not as text, and repeats while the key is held. Escape counts once
    // however long it is held.
    if (key == SDLK_BACKSPACE)
        _engine.textEdited.emit({TextEdit::Kind::Erase});
    else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat)
        escaped.emit();
}

void Input::onMouse(TouchPhase phase, std::uint32_t mouse, int x, int y) {
    // SDL reports a finger a second time, as a mouse.
    if (mouse != SDL_TOUCH_MOUSEID)
        _engine.touch(MOUSE_TOUCH, phase, _window.toStage(x, y));
}

void Input::onFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives a finger's place as a fraction of the window, so 0.5 across is stage x 400. The
    // mask clears the sign bit along with the high ones, so that no finger's id can equal
    // `MOUSE_TOUCH`.
    _engine.touch(static_cast<int>(finger.fingerId & INT_MAX), phase,
                  {finger.x * STAGE.width, finger.y * STAGE.height});
}

void Input::setFocus(bool focused) {
    // Only a change is announced. `_focused` starts as true, so a gain of focus that comes first
    // stays silent.
    if (std::exchange(_focused, focused) != focused)
        _engine.focusChanged.emit(focused);
}

} // namespace pimsy
