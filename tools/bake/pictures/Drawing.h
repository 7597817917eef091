#pragma once

#include "bake/pictures/SvgLibrary.h"

#include <span>

namespace pimsy::bake {

/// SVG content that refers to nothing outside itself: equal text gives equal pixels.
struct Drawing {
    std::string content;
    /// Where it comes from, for errors.
    std::string source;
};

/// Draws the elements over each other. Each inherits from its ancestors but not their transforms; every `use`
/// is expanded, every var() resolved, and whatever url() names is copied in.
[[nodiscard]] Drawing flatten(SvgLibrary& library, std::span<const pugi::xml_node> elements);

} // namespace pimsy::bake
