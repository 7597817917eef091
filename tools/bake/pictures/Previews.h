#pragma once

#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/PictureCache.h"

namespace pimsy::bake {

/// A contact sheet of the frames that any choice matches: an atlas, an SVG file, or the start of a name.
[[nodiscard]] Bitmap frameSheet(const Path& sources, PictureCache& cache,
                                std::span<const std::string> choices, const SheetStyle& style);

/// "file.svg" within its view box, or all the ink of "file.svg#id".
[[nodiscard]] Bitmap preview(const std::string& reference, const SheetStyle& style);

} // namespace pimsy::bake
