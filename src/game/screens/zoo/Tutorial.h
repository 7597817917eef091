#pragma once

#include "engine/scene/MovieClip.h"
#include "engine/scene/Sprite.h"

namespace pimsy {

class Alert;
class DayCycle;
class DestinationQueue;
class MapObject;
class ZooMap;

/// The scripted first day. An arrow points at one object after another, and only that one answers taps.
class Tutorial : public Sprite {
public:
    Tutorial(ZooMap& map, DayCycle& day, DestinationQueue& queue, Alert& alert);

    /// Makes the coming day the tutorial's, and runs the stock down so that there is something to refill.
    void begin();

    /// Takes the arrow away and drops a pending step.
    void end();
    void hideArrow() { _arrow.setRunning(false); }

    /// Sets the present step up.
    void setTutorial();

    /// The present step is done. Does nothing on any other day.
    void completeTuto();

    /// None on any other day.
    [[nodiscard]] std::optional<int> step() const { return _tutoStep; }

private:
    void pointAt(MapObject& object, Point offset);

    ZooMap& _map;
    DayCycle& _day;
    DestinationQueue& _queue;
    Alert& _alert;
    MovieClip& _arrow;
    std::optional<int> _tutoStep;
    Handle _nextStep;
};

} // namespace pimsy
