#pragma once

#include "engine/scene/Sprite.h"

namespace pimsy {

/// A window onto content that follows the finger one to one and glides on after it is let go.
class DragList : public Sprite {
public:
    enum class Direction { Horizontal, Vertical };

    /// A touch that moves this far, in stage pixels, is no tap.
    static constexpr double TAP_SLOP = 5;

    /// The window lies at the list's origin. With `wholePixels` the content never rests between two.
    DragList(Direction direction, double width, double height, bool wholePixels = false);

    /// Rows and cells go in here.
    Sprite& content;

    /// The list answers the finger and the mouse wheel, and glides, only while the handle lasts.
    Handle arm();

    /// The content's position runs from 0 down to this limit; one above 0 counts as 0.
    void setLimit(double limit);
    [[nodiscard]] double offset() const {
        return _direction == Direction::Horizontal ? content.x : content.y;
    }
    void scrollBy(double pixels);

    /// Back to the start, with no finger and no glide.
    void rewind();
    void stopGlide() { _speed = 0; }

    /// Whether the touch has ended close to where it began, measured along the list.
    [[nodiscard]] bool isTap(const Touch& touch) const;

    /// All the movement of the latest touch, summed over both axes.
    [[nodiscard]] double travelled() const { return _travelled; }

private:
    [[nodiscard]] double along(Point movement) const;
    void setOffset(double offset);
    void onTouch(const Touch& touch);
    void onFrame();

    Direction _direction;
    bool _wholePixels;
    double _limit = 0;
    std::optional<int> _finger;
    double _speed = 0;
    double _recorded = 0; ///< The offset at the last frame of dragging.
    double _travelled = 0;
    std::shared_ptr<Activity> _armed;
    Handles _listening;
};

} // namespace pimsy
