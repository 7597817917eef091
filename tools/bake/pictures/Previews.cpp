/*
 * Renders art for a person to look at, either a sheet of labelled frames or one SVG element on a
 * background. frameSheet() filters while reading, so unmatched frames are not rendered, and takes
 * its pictures through the cache. preview() rasterizes directly and does not use the cache.
 */
#include "bake/pictures/Previews.h"

#include "bake/pictures/Atlases.h"
#include "bake/pictures/Error.h"
#include "bake/pictures/Rasterizer.h"
#include "core/Text.h"

#include <algorithm>

namespace pimsy::bake {

namespace {

bool matches(const std::string& choice, const FrameName& frame, const Path& file) {
    // The slash makes "hat.svg" match "art/hat.svg" but not "art/redhat.svg". equivalent() can
    // throw for a missing file, so exists() comes first.
    if (choice.ends_with(".svg"))
        return file.string().ends_with("/" + choice) || (exists(Path(choice)) && equivalent(file, choice));
    return frame.atlas == choice || frame.name.starts_with(choice);
}

} // namespace

Bitmap frameSheet(const Path& sources, PictureCache& cache, std::span<const std::string> choices,
                  const SheetStyle& style) {
    SvgLibrary library;
    const Frames frames = readFrames(library, sources, [&](const FrameName& frame, const Path& file) {
        return std::ranges::any_of(choices, [&](const auto& choice) { return matches(choice, frame, file); });
    });
    if (frames.empty())
        throw Error(join(choices, " "), "no frame matches");
    const auto rendered = renderFrames(frames, cache);
    std::vector<SheetCell> cells;
    // The cells point into rendered, which must stay unchanged until the sheet is drawn.
    for (const auto& frame : rendered)
        cells.push_back({.label = frame.name.name, .layers = {{&frame.picture}}, .box = frame.box});
    return drawSheet(cells, style);
}

Bitmap preview(const std::string& reference, const SheetStyle& style) {
    SvgLibrary library;
    const bool whole = reference.find('#') == std::string::npos;
    const pugi::xml_node element =
        whole ? library.open(reference) : library.find(reference, Path(), reference);
    const Drawing drawing = flatten(library, {&element, 1});
    const auto viewBox = library.rectangle(element, "viewBox");
    // Without a view box, the drawing is first rendered just to measure its ink.
    const Rect area = viewBox ? *viewBox : rasterizeInk(drawing).bounds();
    if (area.empty())
        throw Error(reference, "there is nothing to see");
    return onBackground(rasterize(drawing, area, style.scale), style.background);
}

} // namespace pimsy::bake
