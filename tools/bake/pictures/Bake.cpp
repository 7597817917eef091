#include "bake/pictures/Bake.h"

#include "bake/pictures/Atlases.h"
#include "bake/pictures/Placeholders.h"
#include "bake/pictures/SkeletonWriter.h"

namespace pimsy::bake {

std::vector<std::string> bakeAll(const Path& sources, PictureCache& cache, const Path& output) {
    SvgLibrary library;
    std::vector<std::string> missing;

    Frames frames = readFrames(library, sources);
    for (const FrameName& name : missingFrames(frames, sources)) {
        missing.push_back(name.atlas + " " + name.name);
        frames[name] = placeholderFrame(name);
    }
    FigureSets sets = readFigures(library, sources);
    for (const FigureGap& gap : figureGaps(sets, sources)) {
        missing.push_back(gap.describe());
        fillWithPlaceholder(gap, sets.at(gap.set));
    }

    writeAtlases(renderFrames(frames, cache), cache, output);
    for (const auto& [name, set] : sets)
        writeSkeletonSet(name, set, cache, output);
    cache.dropUnused();
    return missing;
}

} // namespace pimsy::bake
