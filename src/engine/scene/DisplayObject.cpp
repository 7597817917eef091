/*
 * Carries out what all nodes of the display tree share: their place on the stage, touches, events
 * and painting. Coordinates are chained through the parents, while hit tests and painting go down
 * and leave the content to the derived class. Touches and events climb from the node to the root
 * along a list of weak pointers.
 */
#include "engine/scene/DisplayObject.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Sprite.h"

namespace pimsy {

// When the parent itself destroys the child, it has cleared `_parent` first, so the child is not
// removed twice.
DisplayObject::~DisplayObject() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayObject::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void DisplayObject::stretchTo(double width, double height) {
    const Rect own = bounds();
    if (own.empty())
        return;
    // The old scale is replaced, not multiplied: bounds 50 wide stretched to 100 give 2, whatever
    // it was.
    scaleX = width / own.width;
    scaleY = height / own.height;
}

Matrix DisplayObject::toStage() const {
    // The node's own matrix stands on the right because it applies first.
    return _parent ? _parent->toStage() * toParent() : toParent();
}

Point DisplayObject::stageToLocal(Point point) const {
    // A matrix with no inverse, as with a scale of 0, leaves the point unchanged.
    return toStage().inverted().value_or(Matrix{}).apply(point);
}

bool DisplayObject::takesTouches() const {
    return visible && touchable && (!_parent || _parent->takesTouches());
}

Handle DisplayObject::on(TouchPhase phase, std::function<void()> action) {
    return touched.connect([phase, action = std::move(action)](const Touch& touch) {
        if (touch.phase == phase)
            action();
    });
}

Handle DisplayObject::onClick(std::function<void()> action) {
    return touched.connect([this, action = std::move(action)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && boundsOnStage().contains(touch.position))
            action();
    });
}

std::weak_ptr<DisplayObject> DisplayObject::watch() {
    // The deleter does nothing, as the object is owned elsewhere. Watchers expire when `_self` is
    // destroyed along with the object.
    if (!_self)
        _self.reset(this, [](DisplayObject*) {});
    return _self;
}

// The way up is fixed before any handler runs, because a handler may move or destroy what is on it.
std::vector<std::weak_ptr<DisplayObject>> DisplayObject::lineage() {
    std::vector<std::weak_ptr<DisplayObject>> objects;
    for (DisplayObject* object = this; object; object = object->_parent)
        objects.push_back(object->watch());
    return objects;
}

void DisplayObject::dispatchEvent(const Event& event) {
    for (const auto& step : lineage()) {
        // Checked just before each emit, so an ancestor that an earlier handler destroyed is
        // skipped.
        if (DisplayObject* object = step.lock().get())
            object->events.emit(event);
        if (!event.bubbles)
            break;
    }
}

void DisplayObject::dispatchTouch(const Touch& touch) {
    for (const auto& step : lineage())
        if (DisplayObject* object = step.lock().get())
            object->touched.emit(touch);
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    if (!visible || !touchable)
        return nullptr;
    const auto toLocal = toParent().inverted();
    return toLocal ? hitContent(toLocal->apply(inParent)) : nullptr;
}

void DisplayObject::paint(Canvas& canvas, const Placement& parent) const {
    if (!visible || alpha <= 0)
        return;
    if (filter)
        canvas.pushFilter(*filter);
    // Alpha multiplies down the tree: 0.5 within 0.5 paints at 0.25. Values above 1 count as 1.
    paintContent(canvas, {parent.matrix * toParent(), parent.alpha * std::min(alpha, 1.0)});
    if (filter)
        canvas.pop();
}

} // namespace pimsy
