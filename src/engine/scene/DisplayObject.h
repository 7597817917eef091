#pragma once

#include "core/Signal.h"
#include "engine/render/Filter.h"
#include "engine/scene/Touch.h"

#include <optional>
#include <string_view>

namespace pimsy {

class Canvas;
class Sprite;
struct Placement;

/// The base of what is sent through the display tree. The type is a constant of the derived class.
struct Event {
    explicit Event(std::string_view eventType, bool bubbling = false) : type(eventType), bubbles(bubbling) {}
    virtual ~Event() = default;

    std::string_view type;
    bool bubbles;
};

/// A node of the display tree. It is scaled and turned about its pivot, which lies at (x, y) of its parent.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Radians, clockwise.
    double alpha = 1;
    Point pivot;
    bool visible = true;
    bool touchable = true; ///< When false, touches pass through it and its children.
    std::optional<Filter> filter;

    /// Every phase of the touches that began on it or on one of its descendants.
    Signal<const Touch&> touched;
    Signal<const Event&> events;

    [[nodiscard]] Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    void centrePivot() { pivot = bounds().centre(); }

    /// Scales it so that its bounds have this size.
    void stretchTo(double width, double height);

    /// The extent of what it shows, in its own coordinates.
    [[nodiscard]] virtual Rect bounds() const = 0;
    [[nodiscard]] Rect boundsInParent() const { return toParent().apply(bounds()); }
    [[nodiscard]] Rect boundsOnStage() const { return toStage().apply(bounds()); }
    [[nodiscard]] double width() const { return boundsInParent().width; }
    [[nodiscard]] double height() const { return boundsInParent().height; }

    [[nodiscard]] Matrix toParent() const {
        return Matrix::placing(position(), {scaleX, scaleY}, rotation, pivot);
    }
    [[nodiscard]] Matrix toStage() const;
    [[nodiscard]] Point stageToLocal(Point point) const;

    [[nodiscard]] Sprite* parent() const { return _parent; }

    /// Whether it and all its ancestors are visible and touchable.
    [[nodiscard]] bool takesTouches() const;

    /// Calls `action` in that phase of each touch on it.
    Handle on(TouchPhase phase, std::function<void()> action);
    /// Calls `action` when a touch on it ends, unless the finger has left its bounds.
    Handle onClick(std::function<void()> action);

    /// Emits the event here and, if it bubbles, on each ancestor in turn.
    void dispatchEvent(const Event& event);
    void dispatchTouch(const Touch& touch);

    /// The topmost object that takes a touch at this point of the parent.
    [[nodiscard]] DisplayObject* hitTest(Point inParent);
    void paint(Canvas& canvas, const Placement& parent) const;

    /// A pointer that is empty once the object is gone.
    [[nodiscard]] std::weak_ptr<DisplayObject> watch();

protected:
    virtual void paintContent(Canvas& canvas, const Placement& placement) const = 0;
    [[nodiscard]] virtual DisplayObject* hitContent(Point local) {
        return bounds().contains(local) ? this : nullptr;
    }

private:
    friend class Sprite;

    [[nodiscard]] std::vector<std::weak_ptr<DisplayObject>> lineage();

    Sprite* _parent = nullptr;
    std::shared_ptr<DisplayObject> _self; ///< Owns nothing; only there for `watch`.
};

} // namespace pimsy
