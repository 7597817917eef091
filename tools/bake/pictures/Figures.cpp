/*
 * Compiles the rig files into skeleton sets, each with its data and the drawings it needs.
 * readFigures makes every set first, then checks each rig and hands the accepted ones to
 * compileRig with the set to fill. addPicture and addTrack number their items so that equal ones
 * are stored once.
 */
#include "bake/pictures/Figures.h"

#include "bake/pictures/Error.h"
#include "bake/pictures/RigCompiler.h"

#include <fmt/core.h>

#include <algorithm>

namespace pimsy::bake {

// Only the SVG text is compared, so a later twin takes the first one's number and its own name
// goes unused. A new name ends in its number: "head" as the third drawing becomes "head.2".
int FigureSet::addPicture(std::string name, Drawing drawing) {
    const auto index = std::ranges::find(drawings, drawing.content, &Drawing::content) - drawings.begin();
    if (index == std::ssize(drawings)) {
        drawings.push_back(std::move(drawing));
        pictureNames.push_back(fmt::format("{}.{}", name, index));
    }
    return int(index);
}

int FigureSet::addTrack(Track track) {
    const auto index = std::ranges::find(data.tracks, track) - data.tracks.begin();
    if (index == std::ssize(data.tracks))
        data.tracks.push_back(std::move(track));
    return int(index);
}

FigureSets readFigures(SvgLibrary& library, const Path& sources, const FigureFilter& wanted) {
    FigureSets sets;
    for (const auto name : SKELETON_SETS)
        sets.emplace(name, FigureSet{});
    for (const Path& file : findFiles(sources, ".rig.json")) {
        const Json rig = readRig(file);
        const Json name = rig.value("armature", Json());
        const auto set =
            std::ranges::find_if(sets, [&](auto& entry) { return rig.value("set", Json()) == entry.first; });
        if (set == sets.end() || !name.is_string())
            throw Error(file, R"(a rig needs an "armature" and a "set", which is "char" or "animal")");
        // Looks only within this rig's set, so both sets may have an armature of the same name.
        if (findNamed(set->second.data.armatures, name.get<std::string>()))
            throw Error(file, fmt::format("another rig already makes the armature {}", name.dump()));
        if (!wanted || wanted(set->first, name.get<std::string>()))
            compileRig(rig, file, library, set->second);
    }
    return sets;
}

} // namespace pimsy::bake
