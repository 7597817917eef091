#include "bake/pictures/Atlases.h"

#include "bake/pictures/Error.h"
#include "bake/pictures/Packer.h"
#include "bake/pictures/Parallel.h"

#include <fmt/core.h>

#include <cmath>

namespace pimsy::bake {

namespace {

int texels(double stagePixels) {
    return int(std::lround(stagePixels * DENSITY));
}

/// Takes the pictures out of the atlas's frames.
void writeAtlas(std::string_view atlas, std::span<RenderedFrame> all, PictureCache& cache,
                const Path& output) {
    std::vector<const RenderedFrame*> frames;
    std::vector<Picture> pictures;
    for (auto& frame : all)
        if (frame.name.atlas == atlas) {
            frames.push_back(&frame);
            pictures.push_back(std::move(frame.picture));
        }
    const PackedTexture packed = pack(pictures, fmt::format("atlas {}", atlas));

    std::string xml = fmt::format(R"(<TextureAtlas imagePath="{}.png" width="{}" height="{}" density="{}">)",
                                  atlas, packed.bitmap.width, packed.bitmap.height, DENSITY);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Region& region = packed.regions[i];
        const Rect& box = frames[i]->box;
        xml +=
            fmt::format("\n"
                        R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}" inkX="{}" inkY="{}" )"
                        R"(boxX="{}" boxY="{}" boxWidth="{}" boxHeight="{}"/>)",
                        frames[i]->name.name, region.x, region.y, region.width, region.height,
                        pictures[i].corner.x, pictures[i].corner.y, box.x, box.y, box.width, box.height);
    }
    writeFile(output / fmt::format("{}.png", atlas), cache.png(packed.bitmap));
    writeFile(output / fmt::format("{}.xml", atlas), xml + "\n</TextureAtlas>\n");
}

void writeLoose(const RenderedFrame& frame, PictureCache& cache, const Path& output) {
    Bitmap bitmap(texels(frame.box.width), texels(frame.box.height));
    const Point corner = frame.picture.corner;
    paste(frame.picture.bitmap, bitmap, texels(corner.x - frame.box.x), texels(corner.y - frame.box.y));
    bleed(bitmap);
    writeFile(output / (frame.name.name + ".png"), cache.png(bitmap));
}

} // namespace

std::vector<RenderedFrame> renderFrames(const Frames& frames, PictureCache& cache) {
    std::vector<Drawing> drawings;
    for (const auto& [name, frame] : frames)
        drawings.push_back(frame.drawing);
    auto pictures = cache.render(drawings);

    std::vector<RenderedFrame> rendered;
    for (const auto& [name, frame] : frames) {
        Picture& picture = pictures[rendered.size()];
        if (picture.bitmap.pixels.empty() && !frame.box)
            throw Error(frame.drawing.source, "the frame is blank, so it needs a data-box");
        const Rect box = frame.box.value_or(picture.bounds());
        rendered.push_back({name, std::move(picture), box});
    }
    return rendered;
}

void writeAtlases(std::vector<RenderedFrame> frames, PictureCache& cache, const Path& output) {
    inParallel(ATLASES.size(), [&](std::size_t i) { writeAtlas(ATLASES[i], frames, cache, output); });
    for (const auto& frame : frames)
        if (frame.name.atlas == LOOSE)
            writeLoose(frame, cache, output);
}

} // namespace pimsy::bake
