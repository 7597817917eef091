#pragma once

#include "game/objects/Figure.h"
#include "game/objects/MapObject.h"

namespace pimsy {

class ZooScene;

/// A figure that follows routes: it goes `_speed` pixels a tick, straight toward one cell after another.
/// Its own cell is that of the last place it reached.
class Walker : public MapObject {
public:
    /// Where it is going or working. None while it is idle.
    [[nodiscard]] const MapObject* destination() const { return _destination; }

protected:
    Walker(ZooScene& scene, const SkeletonFactory& factory, Point figureOffset);

    /// Stands still on that cell, with nowhere to go.
    void standAt(Cell cell);

    /// Sets off on a route that starts with its own cell.
    void follow(MapObject& destination, Route route);
    void walkTo(MapObject& destination);
    void stopWalking();

    /// One tick of the walk, if it is on one.
    void move();

    /// The point in a cell at which to aim.
    [[nodiscard]] virtual Point spotIn(Cell cell, bool /*last*/) { return pointOf(cell); }

    /// It has aimed anew, and may need another pose.
    virtual void onStride() = 0;

    /// It stands on its last spot and has taken the destination's cell.
    virtual void onArrival() = 0;

    /// The pose's name with "b" after it while walking away from the viewer, and otherwise "f".
    [[nodiscard]] std::string facing(std::string_view pose) const;

    [[nodiscard]] Point step() const { return _step; }

    /// The cell that it is making for, or has last made for.
    [[nodiscard]] Cell heading() const { return _heading; }

    ZooScene& _scene;
    Figure& _figure;
    MapObject* _destination = nullptr;
    double _speed = 0;

private:
    void setSpeed();

    Route _route;
    std::size_t _next = 0;
    bool _moving = false;
    Cell _heading;
    Point _target;
    Point _step;
};

} // namespace pimsy
