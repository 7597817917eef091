/*
 * Renders the drawings of a figure set, packs the bitmaps into one texture, and writes it beside a
 * JSON table of regions and the set's skeleton data. One index ties drawing, picture, region and
 * name together, so these lists must keep the same order and length.
 */
#include "bake/pictures/SkeletonWriter.h"

#include "bake/pictures/Packer.h"
#include "bake/pictures/RigFile.h"

namespace pimsy::bake {

void writeSkeletonSet(const std::string& name, const FigureSet& set, PictureCache& cache,
                      const Path& output) {
    const auto pictures = cache.render(set.drawings);
    const PackedTexture packed = pack(pictures, "skeleton set " + name);

    Json entries = Json::array();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Region& region = packed.regions[i];
        entries.push_back({{"name", set.pictureNames[i]},
                           {"x", region.x},
                           {"y", region.y},
                           {"width", region.width},
                           {"height", region.height},
                           {"inkX", pictures[i].corner.x},
                           {"inkY", pictures[i].corner.y}});
    }
    // `imagePath` is a bare file name because the PNG goes into the same folder as this JSON.
    const Json texture = {{"imagePath", name + ".png"}, {"density", DENSITY}, {"SubTexture", entries}};
    writeFile(output / (name + ".png"), cache.png(packed.bitmap));
    writeFile(output / (name + ".texture.json"), texture.dump());
    writeFile(output / (name + ".skeleton.json"), set.data.toJson());
}

} // namespace pimsy::bake
