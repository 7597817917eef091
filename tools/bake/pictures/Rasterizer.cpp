/*
 * Turns SVG fragments into texels with librsvg. Svg wraps a fragment in a document whose view box
 * is the wanted area, after installing the game's fonts for the whole process. rasterizeInk()
 * first asks for the outline, then renders an area around it and widens that until the trimmed ink
 * keeps clear of the edge. rasterizerVersion() covers what else shapes the result, and the picture
 * cache puts it in its keys.
 */
#include "bake/pictures/Rasterizer.h"

#include "bake/pictures/Canvas.h"
#include "bake/pictures/Error.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <mutex>

namespace pimsy::bake {

namespace {

/// Raise this with any change to how a drawing becomes texels: it retires the cached pictures.
constexpr int REVISION = 1;

/// No ink is looked for beyond this.
constexpr Rect FIELD = {-1200, -1200, 3000, 2800};

/// A drawing as librsvg holds it, seen through a view box.
class Svg {
public:
    Svg(const Drawing& drawing, const Rect& area) : _source(drawing.source) {
        useGameFont();
        // "none" stretches the area to fill the target exactly, even where rounding up has changed
        // its proportions: 10.3 stage pixels at scale 2 become 21 texels.
        const std::string text = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
            R"(font-family="NanumSquareRound">{}</svg>)",
            area.x, area.y, area.width, area.height, drawing.content);
        GError* error = nullptr;
        _handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error);
    }

    [[nodiscard]] Bitmap render(int width, int height) const {
        const Canvas canvas(width, height);
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        GError* error = nullptr;
        rsvg_handle_render_document(_handle.get(), canvas.pen(), &viewport, &error);
        check(error);
        return canvas.bitmap();
    }

    /// The bounds of the shapes and their strokes, with no regard to clips and filters.
    [[nodiscard]] Rect outline(const Rect& area) const {
        // The viewport is as large as the area, so a unit is a stage pixel and the result counts
        // from the area's corner.
        const RsvgRectangle viewport{0, 0, area.width, area.height};
        RsvgRectangle ink{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &viewport, &ink, nullptr, &error);
        check(error);
        return {area.x + ink.x, area.y + ink.y, ink.width, ink.height};
    }

private:
    // Takes ownership of the error; null means success.
    void check(GError* error) const {
        if (const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free); owned)
            throw Error(_source, owned->message);
    }

    std::string _source;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

// Whole pixels keep the grid that trimmed() cuts along in line with the stage. With x = -3.5,
// width 10 and margin 4, left is -8 and right is 11, so the width is 19.
Rect wholePixelsAround(const Rect& rect, double margin) {
    const double left = std::floor(rect.x - margin);
    const double top = std::floor(rect.y - margin);
    return {left, top, std::ceil(rect.right() + margin) - left, std::ceil(rect.bottom() + margin) - top};
}

// Strict, because ink that touches the edge may go on beyond it.
bool staysInside(const Rect& ink, const Rect& area) {
    return ink.x > area.x && ink.y > area.y && ink.right() < area.right() && ink.bottom() < area.bottom();
}

} // namespace

void useGameFont() {
    static std::once_flag once;
    // A throw leaves the flag unset, so the next call tries again.
    std::call_once(once, [] {
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
        for (const char* font : {PIMSY_FONT, PIMSY_BOLD_FONT})
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(font)))
                throw Error(font, "the font cannot be read");
        FcConfigSetCurrent(config.get());
    });
}

std::string rasterizerVersion() {
    return fmt::format("{} {} {} {}", REVISION, LIBRSVG_VERSION, cairo_version(),
                       contentHash(readFile(PIMSY_FONT) + readFile(PIMSY_BOLD_FONT)));
}

Bitmap rasterize(const Drawing& drawing, const Rect& area, double scale) {
    return Svg(drawing, area).render(int(std::ceil(area.width * scale)), int(std::ceil(area.height * scale)));
}

Picture rasterizeInk(const Drawing& drawing) {
    constexpr Rect PROBE = {0, 0, 16, 16};
    const Rect outline = Svg(drawing, PROBE).outline(PROBE).intersected(FIELD);
    // Blurs and shadows reach past the outline by an unknown amount: widen until the ink stays clear of the
    // edge.
    const bool filtered = drawing.content.find("filter") != std::string::npos;
    // Plain drawings try margins of 4, 8 and so on up to 512, and filtered ones start at 32. A
    // stray "filter" in the text just means a wider first try.
    for (double margin = filtered ? 32 : 4; margin <= 512; margin *= 2) {
        const Rect area = wholePixelsAround(outline, margin);
        Picture picture = trimmed({rasterize(drawing, area, DENSITY), {area.x, area.y}});
        if (picture.bitmap.pixels.empty() || staysInside(picture.bounds(), area))
            return picture;
    }
    throw Error(drawing.source, "its ink reaches too far from its origin");
}

} // namespace pimsy::bake
