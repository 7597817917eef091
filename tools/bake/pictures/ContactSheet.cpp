/*
 * Draws cells of layered pictures, each with a label, in rows on one sheet. `layOut` first
 * measures all cells and settles their spots and the sheet's size; `drawSheet` then draws each
 * cell's layers, guides and label at its spot. The background is put underneath at the very end.
 */
#include "bake/pictures/ContactSheet.h"

#include "bake/pictures/Canvas.h"
#include "bake/pictures/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace pimsy::bake {

namespace {

constexpr double GAP = 8;
constexpr double LABEL_SIZE = 11;
constexpr double LABEL_HEIGHT = 14;

/// Where a cell goes, in the sheet's pixels.
struct Spot {
    // Where the cell's own 0, 0 falls, which may be outside its ink.
    Point origin;
    // The left end of the text's baseline.
    Point label;
};

struct Layout {
    std::vector<Spot> spots;
    Point size;
};

void setColour(cairo_t* pen, Rgba colour) {
    cairo_set_source_rgba(pen, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
}

// Both the measuring and the drawing canvas come from here, so labels are drawn in the font and
// size they were measured in.
Canvas labelCanvas(Point size) {
    useGameFont();
    Canvas canvas(int(size.x), int(size.y));
    cairo_set_font_size(canvas.pen(), LABEL_SIZE);
    return canvas;
}

Layout layOut(std::span<const SheetCell> cells, const SheetStyle& style) {
    const Canvas ruler = labelCanvas({1, 1});
    Layout layout;
    Point corner{GAP, GAP};
    for (const auto& cell : cells) {
        Rect bounds = cell.inkBounds().united(cell.room);
        // Makes room for the box and for the cross at the origin, even if the ink lies far from
        // both.
        if (style.guides)
            bounds = bounds.united(cell.box.value_or(Rect{})).united({-2, -2, 4, 4});
        cairo_text_extents_t label;
        cairo_text_extents(ruler.pen(), cell.label.c_str(), &label);
        // The wider of ink and label counts. Ink of 30.2 at scale 2 beside a label of 45.5 gives
        // 61 and the gap, so 69.
        const double width = std::ceil(std::max(bounds.width * style.scale, label.x_advance)) + GAP;
        const double height = std::ceil(bounds.height * style.scale) + LABEL_HEIGHT + GAP;
        // The first cell of a row stays where it is, so one wider than the sheet does not leave an
        // empty row behind. The sheet's height so far is where the next row begins.
        if (corner.x > GAP && (cell.startsRow || corner.x + width > style.width))
            corner = {GAP, layout.size.y};
        // Moves the bounds' left edge to the corner and their top below the label: at scale 2,
        // bounds from -10, -5 put the origin at 20, 24. Rounding keeps it on whole pixels.
        const Point origin{std::round(-bounds.x * style.scale),
                           std::round(LABEL_HEIGHT - bounds.y * style.scale)};
        layout.spots.push_back({corner + origin, corner + Point{0, LABEL_SIZE - 1}});
        corner.x += width;
        layout.size = {std::max(layout.size.x, corner.x), std::max(layout.size.y, corner.y + height)};
    }
    return layout;
}

void drawLayer(cairo_t* pen, const SheetCell::Layer& layer, const Matrix& toSheet) {
    const Point corner = layer.picture->corner;
    // Read from the right: texels to stage pixels at the picture's corner, then the layer's own
    // matrix, then the sheet.
    const Matrix m = toSheet * layer.matrix * Matrix{1.0 / DENSITY, 0, 0, 1.0 / DENSITY, corner.x, corner.y};
    // Cairo refuses a matrix without an inverse, and its pen would draw nothing more after that
    // error.
    if (layer.picture->bitmap.pixels.empty() || !m.inverted())
        return;
    const Canvas source(layer.picture->bitmap);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Keeps the layer's matrix and source from reaching what is drawn next.
    cairo_save(pen);
    cairo_set_matrix(pen, &matrix);
    cairo_set_source_surface(pen, source.surface(), 0, 0);
    cairo_paint_with_alpha(pen, layer.alpha);
    cairo_restore(pen);
}

void drawGuides(cairo_t* pen, const SheetCell& cell, const Matrix& toSheet) {
    if (cell.box) {
        const Rect box = toSheet.apply(*cell.box);
        setColour(pen, {0, 90, 255, 200});
        cairo_set_line_width(pen, 1);
        // The half pixel puts the line just outside the box: for a left edge at 10 it covers 9 to
        // 10.
        cairo_rectangle(pen, box.x - 0.5, box.y - 0.5, box.width + 1, box.height + 1);
        cairo_stroke(pen);
    }
    setColour(pen, rgb(0xff0030));
    // Nine pixels long with four on each side, so the cross is centred on the origin's pixel.
    cairo_rectangle(pen, toSheet.tx - 4, toSheet.ty, 9, 1);
    cairo_rectangle(pen, toSheet.tx, toSheet.ty - 4, 1, 9);
    cairo_fill(pen);
}

} // namespace

Rect SheetCell::inkBounds() const {
    Rect bounds;
    for (const auto& layer : layers)
        bounds = bounds.united(layer.matrix.apply(layer.picture->bounds()));
    return bounds;
}

Bitmap drawSheet(std::span<const SheetCell> cells, const SheetStyle& style) {
    const Layout layout = layOut(cells, style);
    const Canvas canvas = labelCanvas(layout.size);
    cairo_t* pen = canvas.pen();
    // An average channel below 128 counts as dark: 100, 100, 100 sums to 300, under 384, and gets
    // white labels.
    const bool dark = style.background.r + style.background.g + style.background.b < 3 * 128;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [origin, label] = layout.spots[i];
        const Matrix toSheet{style.scale, 0, 0, style.scale, origin.x, origin.y};
        for (const auto& layer : cells[i].layers)
            drawLayer(pen, layer, toSheet);
        if (style.guides)
            drawGuides(pen, cells[i], toSheet);
        setColour(pen, dark ? WHITE : BLACK);
        cairo_move_to(pen, label.x, label.y);
        cairo_show_text(pen, cells[i].label.c_str());
        // Showing text leaves a current point behind, so the path is cleared before the next cell.
        cairo_new_path(pen);
    }
    return onBackground(canvas.bitmap(), style.background);
}

Bitmap onBackground(const Bitmap& bitmap, Rgba background) {
    const Canvas canvas(bitmap);
    setColour(canvas.pen(), background);
    // Paints beneath what is already there, so half transparent edges blend with the background.
    cairo_set_operator(canvas.pen(), CAIRO_OPERATOR_DEST_OVER);
    cairo_paint(canvas.pen());
    return canvas.bitmap();
}

} // namespace pimsy::bake
