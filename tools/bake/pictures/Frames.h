#pragma once

#include "bake/pictures/Drawing.h"

#include <array>
#include <functional>

namespace pimsy::bake {

inline constexpr std::array<std::string_view, 4> ATLASES = {"commons", "game1", "game2", "adfree"};

/// In place of an atlas: the frame becomes a PNG of its own.
inline constexpr std::string_view LOOSE = "loose";
inline constexpr std::array<std::string_view, 3> LOOSE_PICTURES = {"logo", "Bgmask", "icon"};

struct FrameName {
    std::string atlas;
    std::string name;

    friend auto operator<=>(const FrameName&, const FrameName&) = default;
};

struct Frame {
    Drawing drawing;
    std::optional<Rect> box;
};

/// In order of atlas and name. A frame that is drawn for several atlases is listed under each.
using Frames = std::map<FrameName, Frame>;

using FrameFilter = std::function<bool(const FrameName&, const Path& file)>;

/// The frames of every SVG under the folder; with a filter, only those that it accepts.
[[nodiscard]] Frames readFrames(SvgLibrary& library, const Path& sources, const FrameFilter& wanted = {});

/// What the game asks for and nobody has drawn: frames of the clips in `frames.tsv`, the loose pictures, and
/// gaps in any clip's numbering.
[[nodiscard]] std::vector<FrameName> missingFrames(const Frames& frames, const Path& sources);

} // namespace pimsy::bake
