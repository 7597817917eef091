/*
 * Moves a figure along a route of cells at a steady speed. follow stores the route, setSpeed aims
 * at one cell after another, and move takes a step each tick until the last spot is reached.
 * Subclasses choose the spots and poses and react in onArrival.
 */
#include "game/objects/actors/Walker.h"

#include "game/objects/ZooScene.h"
#include "game/objects/cage/Cage.h"

namespace pimsy {

Walker::Walker(ZooScene& scene, const SkeletonFactory& factory, Point figureOffset)
    : _scene(scene), _figure(addAt<Figure>(figureOffset, factory)) {}

void Walker::standAt(Cell cell) {
    stopWalking();
    _cell = _heading = cell;
    _target = pointOf(cell);
    moveTo(_target);
}

void Walker::follow(MapObject& destination, Route route) {
    _destination = &destination;
    _route = std::move(route);
    // Cell 0 is where it already stands.
    _next = 1;
    _moving = true;
    setSpeed();
}

void Walker::walkTo(MapObject& destination) {
    follow(destination, _scene.places().findPath(_cell, destination.cell()));
}

void Walker::stopWalking() {
    _destination = nullptr;
    _moving = false;
    _step = {};
}

void Walker::setSpeed() {
    if (_next < _route.size()) {
        _heading = _route[_next++];
        _target = spotIn(_heading, _next == _route.size());
    }
    const double away = distance(position(), _target);
    // With speed 3 and a target 30 right and 40 down, the distance is 50 and the step (1.8, 2.4).
    _step = away > 0 ? (_target - position()) * (_speed / away) : Point{};
    onStride();
}

void Walker::move() {
    if (!_moving)
        return;
    moveTo(position() + _step);
    // With a hair to spare, so that rounding cannot carry it past its target for good.
    if (distance(position(), _target) > _speed + 1e-9)
        return;
    if (_next < _route.size())
        return setSpeed();

    _moving = false;
    // A roaming destination may have moved on, so the cage nearest to the spot gives the cell.
    _cell = _destination->roams() ? _scene.places().getNearCage(_target).cell() : _destination->cell();
    moveTo(_target);
    // This comes last, since it may set off on a new walk.
    onArrival();
}

std::string Walker::facing(std::string_view pose) const {
    return std::string(pose) + (_step.y < -0.5 ? 'b' : 'f');
}

} // namespace pimsy
