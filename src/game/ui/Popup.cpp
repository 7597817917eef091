/*
 * Runs a popup through its states: opening begins with `dismiss`, which wipes what the last
 * showing left behind, and an animated close ends in it.
 */
#include "game/ui/Popup.h"

#include "engine/Engine.h"
#include "engine/scene/Button.h"

namespace pimsy {
namespace {

constexpr double SMALL = 0.5;

} // namespace

Popup::Popup(Point panelPosition, double veilOpacity)
    : _veil(add<Quad>(STAGE, BLACK, veilOpacity)), _panel(addAt<Sprite>(panelPosition)) {
    visible = false;
}

void Popup::dismiss() {
    visible = false;
    _closing = false;
    _motion.reset();
    _armed.clear();
    _whileShown.clear();
}

void Popup::show() {
    // Also drops a closing tween still under way, which would otherwise hide the popup again when
    // it ends.
    dismiss();
    engine().cancelTouches();
    // A `shrink` leaves the panel at half size.
    _panel.setScale(1);
    visible = true;
}

void Popup::grow(double seconds, Axes axes) {
    show();
    // An axis that does not grow starts at full scale: `Horizontal` begins at 0.5 by 1.
    _panel.scaleX = axes == Axes::Vertical ? 1 : SMALL;
    _panel.scaleY = axes == Axes::Horizontal ? 1 : SMALL;
    _motion = Tween(seconds, Ease::BackOut).scale(_panel, 1).start();
}

void Popup::close(Tween exit) {
    _closing = true;
    _armed.clear();
    _motion = exit.then([this] { dismiss(); }).start();
}

void Popup::shrink(double seconds) {
    _panel.setScale(1);
    close(Tween(seconds, Ease::BackIn).scale(_panel, SMALL));
}

void Popup::arm(Button& button, std::function<void()> action) {
    _armed += button.triggered.connect(std::move(action));
}

void Popup::arm(DisplayObject& control, TouchPhase phase, std::function<void()> action) {
    _armed += control.on(phase, std::move(action));
}

} // namespace pimsy
