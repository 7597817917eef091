/*
 * Keeps an entry for each finger that is down, from begin until a phase other than Moved. Objects
 * are held weakly, so one that is gone gets no more calls.
 */
#include "engine/scene/TouchRouter.h"

namespace pimsy {

void TouchRouter::begin(int id, Point position, DisplayObject* target) {
    // Taken before the cancel below, whose handler may destroy the target.
    const std::weak_ptr<DisplayObject> watched = target ? target->watch() : std::weak_ptr<DisplayObject>();
    follow(id, TouchPhase::Cancelled, position); // In case this finger's last release was lost.
    if (watched.expired())
        return;
    const Touch touch{id, TouchPhase::Began, position, position, position};
    _fingers[id] = {touch, watched};
    target->dispatchTouch(touch);
}

void TouchRouter::follow(int id, TouchPhase phase, Point position) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end())
        return;
    Finger& finger = found->second;
    DisplayObject* const target = finger.target.lock().get();
    if (!target || !target->takesTouches())
        phase = TouchPhase::Cancelled;

    // The map is brought up to date before the dispatch, because the handler may call back and
    // change it.
    const Touch touch{id, phase, position, finger.touch.position, finger.touch.start};
    if (phase == TouchPhase::Moved)
        finger.touch = touch;
    else
        _fingers.erase(found);
    if (target)
        target->dispatchTouch(touch);
}

void TouchRouter::cancelAll() {
    // Starts over from the first finger each time, since handlers may change the map; each cancel
    // removes its entry.
    while (!_fingers.empty()) {
        const Touch last = _fingers.begin()->second.touch;
        follow(last.id, TouchPhase::Cancelled, last.position);
    }
}

} // namespace pimsy
