#pragma once

#include "engine/scene/Image.h"

namespace pimsy {

/// A picture that is pressed and released. Sliding the finger well off it calls the press off.
class Button : public Image {
public:
    /// With no picture of its own for the press, the button darkens.
    explicit Button(FrameRef up, FrameRef down = nullptr);

    Signal<> triggered;

    /// Always the bounds of the unpressed picture.
    [[nodiscard]] Rect bounds() const override { return _up->box; }

    /// Words drawn over the picture, in its coordinates. They go down by `sink` with the pressed picture.
    void setCaption(FrameRef caption, double sink);

protected:
    void paintContent(Canvas& canvas, const Placement& placement) const override;

private:
    void onTouch(const Touch& touch);
    void showPressed(bool pressed);

    FrameRef _up;
    FrameRef _down;
    FrameRef _caption;
    double _sink = 0;
    std::optional<int> _finger;
    Handle _listening;
};

} // namespace pimsy
