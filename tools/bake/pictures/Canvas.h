#pragma once

#include "core/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace pimsy::bake {

/// A cairo picture and the pen that draws on it.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Bitmap& bitmap);

    [[nodiscard]] cairo_t* pen() const { return _pen.get(); }
    [[nodiscard]] cairo_surface_t* surface() const { return _surface.get(); }
    [[nodiscard]] Bitmap bitmap() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen;
};

} // namespace pimsy::bake
