/*
 * Turns touches, wheel steps and frame ticks into one number, the content's offset along the
 * list's axis. While a finger is down, onTouch() moves the content and onFrame() measures its
 * speed; once the finger lifts, onFrame() spends that speed as a glide. These movements go through
 * scrollBy(), which keeps the offset between the limit and 0. Nothing is connected until arm() is
 * called.
 */
#include "game/ui/DragList.h"

#include "engine/Engine.h"
#include "engine/scene/Image.h"

#include <cmath>

namespace pimsy {
namespace {

constexpr double FRICTION = 0.9;
constexpr double WHEEL_STEP = 48;

} // namespace

DragList::DragList(Direction direction, double width, double height, bool wholePixels)
    : content(add<Sprite>()), _direction(direction), _wholePixels(wholePixels) {
    clipRect = Rect{0, 0, width, height};
    setChildIndex(add<Quad>(*clipRect), 0); // The gaps between the rows can be dragged too.
}

Handle DragList::arm() {
    _finger.reset();
    _armed = std::make_shared<Activity>();
    _listening.clear();
    _listening += touched.connect([this](const Touch& touch) {
        if (!_armed->ended)
            onTouch(touch);
    });
    _listening += engine().wheelTurned.connect([this](Point pointer, double steps) {
        if (!_armed->ended && engine().reaches(*this, pointer))
            scrollBy(steps * WHEEL_STEP);
    });
    // Ending the handle does not disconnect at once: the handlers ignore events from then on, and
    // the next frame clears the connections.
    _listening += engine().enterFrame.connect([this] { _armed->ended ? _listening.clear() : onFrame(); });
    return Handle(_armed);
}

void DragList::setLimit(double limit) {
    // Capped at 0 because std::clamp needs a lower bound no higher than the upper one. The zero
    // scroll then pulls the content inside the new limit.
    _limit = std::min(limit, 0.0);
    scrollBy(0);
}

void DragList::scrollBy(double pixels) {
    setOffset(std::clamp(offset() + pixels, _limit, 0.0));
}

void DragList::rewind() {
    _finger.reset();
    _speed = _recorded = 0;
    setOffset(0);
}

bool DragList::isTap(const Touch& touch) const {
    return touch.phase == TouchPhase::Ended && std::abs(along(touch.position - touch.start)) < TAP_SLOP;
}

double DragList::along(Point movement) const {
    return _direction == Direction::Horizontal ? movement.x : movement.y;
}

void DragList::setOffset(double offset) {
    (_direction == Direction::Horizontal ? content.x : content.y) = offset;
}

void DragList::onTouch(const Touch& touch) {
    // The first finger owns the drag until it lifts; touches with another id change nothing
    // meanwhile.
    if (touch.phase == TouchPhase::Began && !_finger) {
        _finger = touch.id;
        _recorded = offset();
        _speed = _travelled = 0;
    } else if (touch.id == _finger && touch.phase == TouchPhase::Moved) {
        const Point movement = touch.position - touch.previous;
        _travelled += std::abs(movement.x) + std::abs(movement.y);
        scrollBy(along(movement));
    } else if (touch.id == _finger) {
        _finger.reset();
    }
}

void DragList::onFrame() {
    if (_finger) {
        _speed = offset() - _recorded;
        _recorded = offset();
    } else {
        scrollBy(_speed);
    }
    // Friction also applies while dragging: a last dragged frame of 10 pixels leaves 9, and the
    // glide then moves 9, 8.1, 7.29 and so on until the speed falls below 1.
    _speed *= FRICTION;
    if (std::abs(_speed) < 1)
        _speed = 0;
    // Not under the finger: on a large window it moves by fractions, and the cut would make the list creep.
    if (_wholePixels && !_finger)
        setOffset(std::floor(offset()));
}

} // namespace pimsy
