#pragma once

#include "bake/pictures/Pixels.h"

#include <optional>
#include <span>

namespace pimsy::bake {

struct SheetStyle {
    /// Pixels to a stage pixel.
    double scale = 1;
    Rgba background = rgb(0xcfe6b0);
    /// Rows wrap at this many pixels.
    int width = 1600;
    /// Marks each origin and box.
    bool guides = false;
};

/// One labelled place on a contact sheet.
struct SheetCell {
    struct Layer {
        const Picture* picture;
        Matrix matrix;
        double alpha = 1;
    };

    std::string label;
    std::vector<Layer> layers;
    std::optional<Rect> box;
    /// Room to keep around the origin, so that the cells of a row line up.
    Rect room;
    bool startsRow = false;

    [[nodiscard]] Rect inkBounds() const;
};

[[nodiscard]] Bitmap drawSheet(std::span<const SheetCell> cells, const SheetStyle& style);

/// The bitmap over a plain background.
[[nodiscard]] Bitmap onBackground(const Bitmap& bitmap, Rgba background);

} // namespace pimsy::bake
