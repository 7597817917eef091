#pragma once

#include "engine/atlas/Frame.h"
#include "engine/scene/DisplayObject.h"

namespace pimsy {

/// Shows one frame, or nothing.
class Image : public DisplayObject {
public:
    explicit Image(FrameRef picture = nullptr) : _picture(std::move(picture)) {}

    [[nodiscard]] const FrameRef& picture() const { return _picture; }
    void setPicture(FrameRef picture) { _picture = std::move(picture); }

    [[nodiscard]] Rect bounds() const override { return _picture ? _picture->box : Rect{}; }

protected:
    void paintContent(Canvas& canvas, const Placement& placement) const override;

private:
    FrameRef _picture;
};

/// A rectangle of one colour. With no colour given it is an invisible touch area.
class Quad : public DisplayObject {
public:
    explicit Quad(const Rect& rect, Rgba fill = {}, double opacity = 1) : area(rect), color(fill) {
        alpha = opacity;
    }

    Rect area;
    Rgba color;

    [[nodiscard]] Rect bounds() const override { return area; }

protected:
    void paintContent(Canvas& canvas, const Placement& placement) const override;
};

} // namespace pimsy
