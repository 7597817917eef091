/*
 * Reads the frames and the figures, checks them against what the game asks for, then writes the
 * atlases and the skeleton sets. One cache goes through all of the writing and is cleared of
 * leftovers at the end.
 */
#include "bake/pictures/Bake.h"

#include "bake/pictures/Atlases.h"
#include "bake/pictures/Error.h"
#include "bake/pictures/FigureManifest.h"
#include "bake/pictures/SkeletonWriter.h"

#include <fmt/format.h>

namespace pimsy::bake {

namespace {

void requireComplete(const Frames& frames, const FigureSets& sets, const Path& sources) {
    // Gaps among frames and figures are gathered in one list, so a single error names them all.
    std::vector<std::string> missing;
    for (const FrameName& name : missingFrames(frames, sources))
        missing.push_back(name.atlas + " " + name.name);
    std::ranges::move(figureGaps(sets, sources), std::back_inserter(missing));
    if (!missing.empty())
        throw Error(sources,
                    fmt::format("the game asks for what is not drawn:\n{}", fmt::join(missing, "\n")));
}

} // namespace

void bakeAll(const Path& sources, PictureCache& cache, const Path& output) {
    SvgLibrary library;
    const Frames frames = readFrames(library, sources);
    const FigureSets sets = readFigures(library, sources);
    requireComplete(frames, sets, sources);

    writeAtlases(renderFrames(frames, cache), cache, output);
    for (const auto& [name, set] : sets)
        writeSkeletonSet(name, set, cache, output);
    // Must come last: a picture not asked for yet would count as unused.
    cache.dropUnused();
}

} // namespace pimsy::bake
