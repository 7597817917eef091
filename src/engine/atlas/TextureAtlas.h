#pragma once

#include "engine/atlas/Frame.h"

#include <map>
#include <variant>

namespace pimsy {

/// The frames of one texture, read from its XML list. An unknown name throws an error that names it.
class TextureAtlas {
public:
    /// An embedded PNG of large pictures, of which few are on show at a time. Each of its frames gets a
    /// passing texture of its own.
    struct Backdrops {
        std::string_view png;
    };
    using Page = std::variant<TextureRef, Backdrops>;

    /// Frames that the list marks as `overflow` lie on that second page.
    TextureAtlas(const Page& page, std::string_view xml, const Page& overflow = {});

    /// By its full name, such as "loading0000".
    [[nodiscard]] const FrameRef& frame(std::string_view name) const;

    /// The frames called `name` and exactly four digits, in their order.
    [[nodiscard]] const Clip& clip(std::string_view name) const;
    [[nodiscard]] bool hasClip(std::string_view name) const { return _clips.contains(name); }

private:
    std::map<std::string, FrameRef, std::less<>> _frames;
    std::map<std::string, Clip, std::less<>> _clips;
};

} // namespace pimsy
