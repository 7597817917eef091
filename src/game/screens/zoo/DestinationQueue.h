#pragma once

#include "core/Signal.h"

#include <deque>

namespace pimsy {

class MapObject;
class ZooMap;

/// Turns taps on the map into the keeper's destinations, which she visits in the order of the taps.
class DestinationQueue {
public:
    explicit DestinationQueue(ZooMap& map) : _map(map) {}

    /// A tap on the empty warehouse has called the deliverer.
    Signal<> deliveryCalled;

    /// Forgets every destination.
    void clear();

    // Which objects answer taps.
    void armAll();
    void armOnly(MapObject& object);
    void disarm() { _taps.clear(); }

    /// Starts the keeper toward the next destination, or stops her when there is none.
    void movePimsy();

    /// Takes an object out of the queue. If she is on her way to it already, she goes on.
    void removePimsyDest(MapObject& object);

private:
    void arm(MapObject& object);
    void onTap(MapObject& object);
    void orderMovePimsy(MapObject& object);
    void setPathChk();
    [[nodiscard]] bool isQueued(const MapObject& object) const;

    ZooMap& _map;
    MapObject* _nowDest = nullptr;
    std::deque<MapObject*> _pimsyPath;
    Handles _taps;
};

} // namespace pimsy
