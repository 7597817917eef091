/*
 * Turns the touches on a picture into a press and a release. One finger at a time holds the
 * button, and its position decides on each touch whether the button looks pressed. Only the end of
 * that touch within reach triggers it.
 */
#include "engine/scene/Button.h"

#include "engine/render/Canvas.h"

namespace pimsy {
namespace {

/// How far outside the button a finger may stray and still press it, in stage pixels.
constexpr double SLACK = 12;

} // namespace

Button::Button(FrameRef up, FrameRef down)
    : Image(up), _up(std::move(up)), _down(std::move(down)),
      _listening(touched.connect([this](const Touch& touch) { onTouch(touch); })) {}

void Button::setCaption(FrameRef caption, double sink) {
    _caption = std::move(caption);
    _sink = sink;
}

void Button::paintContent(Canvas& canvas, const Placement& placement) const {
    Image::paintContent(canvas, placement);
    if (!_caption)
        return;
    // The caption sinks only while another picture than `_up` is shown, so a button that merely
    // darkens keeps it level.
    const Matrix sunk{.ty = picture() == _up ? 0 : _sink};
    canvas.picture(*_caption, {placement.matrix * sunk, placement.alpha});
}

void Button::onTouch(const Touch& touch) {
    // A second finger cannot take over: its id differs from the one held, and it is ignored below.
    if (touch.phase == TouchPhase::Began && !_finger)
        _finger = touch.id;
    if (_finger != touch.id)
        return;

    const Rect area = boundsOnStage();
    const Rect reach{area.x - SLACK, area.y - SLACK, area.width + 2 * SLACK, area.height + 2 * SLACK};
    const bool within = reach.contains(touch.position);
    const bool held = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    showPressed(held && within);
    if (held)
        return;
    _finger.reset();
    // Comes last, so that a handler finds the button released and free for the next finger.
    if (touch.phase == TouchPhase::Ended && within)
        triggered.emit();
}

void Button::showPressed(bool pressed) {
    if (_down && _down != _up)
        setPicture(pressed ? _down : _up);
    else if (pressed)
        filter = ColorMatrix::brightness(-0.12);
    else
        filter.reset();
}

} // namespace pimsy
