#include "bake/pictures/Bake.h"

#include "bake/pictures/Atlases.h"
#include "bake/pictures/Placeholders.h"

namespace pimsy::bake {

std::vector<std::string> bakeAll(const Path& sources, PictureCache& cache, const Path& output) {
    SvgLibrary library;
    std::vector<std::string> missing;

    Frames frames = readFrames(library, sources);
    for (const FrameName& name : missingFrames(frames, sources)) {
        missing.push_back(name.atlas + " " + name.name);
        frames[name] = placeholderFrame(name);
    }
    writeAtlases(renderFrames(frames, cache), cache, output);

    cache.dropUnused();
    return missing;
}

} // namespace pimsy::bake
