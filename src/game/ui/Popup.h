#pragma once

#include "engine/scene/Sprite.h"
#include "engine/tween/Tween.h"

namespace pimsy {

class Button;

/// The base of every popup. It owns the veil, the opening and closing tweens and the arming of controls.
///
/// A popup stays at the stage's origin and never scales, so its veil always covers the whole stage. What the
/// player sees goes into `_panel`, which is what moves.
class Popup : public Sprite {
public:
    /// Open, and not on its way out.
    [[nodiscard]] bool isOpen() const { return visible && !_closing; }

    /// Hides it at once. Its controls are disarmed, and everything in `_whileShown` ends.
    void dismiss();

protected:
    enum class Axes { Both, Horizontal, Vertical };

    explicit Popup(Point panelPosition, double veilOpacity = 0.3);

    /// Makes it visible with nothing armed, and cancels the touches in progress behind it.
    void show();

    /// Shows it while the panel grows from half its size with a back ease-out.
    void grow(double seconds, Axes axes = Axes::Both);

    /// Disarms it and hides it once the tween has run. Until then the veil stays.
    void close(Tween exit);

    /// Closes it while the panel shrinks to half its size with a back ease-in.
    void shrink(double seconds);

    /// Gives a control its action until the popup closes or is shown anew.
    void arm(Button& button, std::function<void()> action);
    void arm(DisplayObject& control, TouchPhase phase, std::function<void()> action);

    DisplayObject& _veil;
    Sprite& _panel;
    Handle _motion;      ///< The tween that opens, moves or closes the panel.
    Handles _armed;      ///< Ends when the popup starts to close.
    Handles _whileShown; ///< Delayed calls and tweens; ends when the popup hides or is shown anew.

private:
    bool _closing = false;
};

} // namespace pimsy
