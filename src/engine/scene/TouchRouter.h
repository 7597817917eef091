#pragma once

#include "engine/scene/DisplayObject.h"

#include <map>

namespace pimsy {

/// Remembers which object each finger came down on, and sends it the touch's later phases.
class TouchRouter {
public:
    void begin(int id, Point position, DisplayObject* target);
    void follow(int id, TouchPhase phase, Point position);
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::weak_ptr<DisplayObject> target;
    };

    std::map<int, Finger> _fingers;
};

} // namespace pimsy
