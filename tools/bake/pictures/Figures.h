#pragma once

#include "bake/pictures/Drawing.h"
#include "engine/skeleton/SkeletonData.h"

#include <array>
#include <functional>

namespace pimsy::bake {

inline constexpr std::array<std::string_view, 2> SKELETON_SETS = {"char", "animal"};

/// A skeleton set before its pictures are rendered.
struct FigureSet {
    SkeletonData data;
    std::vector<Drawing> drawings;
    std::vector<std::string> pictureNames;

    /// Each gives the item's number, which an equal one that is already there keeps.
    [[nodiscard]] int addPicture(std::string name, Drawing drawing);
    [[nodiscard]] int addTrack(Track track);
};

/// By name; every one of `SKELETON_SETS` is there.
using FigureSets = std::map<std::string, FigureSet, std::less<>>;

using FigureFilter = std::function<bool(std::string_view set, std::string_view armature)>;

/// The figures of every rig under the folder; with a filter, only those that it accepts.
[[nodiscard]] FigureSets readFigures(SvgLibrary& library, const Path& sources,
                                     const FigureFilter& wanted = {});

} // namespace pimsy::bake
