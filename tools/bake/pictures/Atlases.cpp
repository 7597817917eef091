/*
 * Renders the source frames and gives each its box, then packs them by atlas into a main texture
 * and an overflow texture with one XML list for both. Loose frames become a PNG each. The result
 * of `renderFrames` is handed to `writeAtlases`, which works on the atlases in parallel over one
 * shared list; each job touches only the frames that carry its atlas's name.
 */
#include "bake/pictures/Atlases.h"

#include "bake/pictures/Error.h"
#include "bake/pictures/Packer.h"
#include "bake/pictures/Parallel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace pimsy::bake {

namespace {

// Rounds, so that a product just below a whole number does not lose a texel.
int texels(double stagePixels) {
    return int(std::lround(stagePixels * DENSITY));
}

using FrameList = std::vector<RenderedFrame*>;

/// Takes the largest frames out of the list until the rest are sure to fit one texture.
FrameList takeOverflow(FrameList& frames) {
    // A fifth of the texture is left for the gaps between the packed pictures.
    constexpr double ROOM = 0.8 * MAX_TEXTURE_SIDE * MAX_TEXTURE_SIDE;
    const auto area = [](const RenderedFrame* frame) { return frame->picture.bitmap.pixels.size(); };
    double covered = 0;
    for (const RenderedFrame* frame : frames)
        covered += area(frame);
    FrameList overflow;
    while (covered > ROOM) {
        // `covered` is the area of what is still listed, so the list cannot be empty here. With
        // areas 5, 3 and 2 and room for 6, the 5 goes and the rest stay.
        const auto largest = std::ranges::max_element(frames, {}, area);
        covered -= area(*largest);
        overflow.push_back(*largest);
        frames.erase(largest);
    }
    return overflow;
}

// `all_of` is true of an empty list, so a blank picture is ruled out first.
bool isOpaque(const Bitmap& bitmap) {
    return !bitmap.pixels.empty() &&
           std::ranges::all_of(bitmap.pixels, [](Rgba texel) { return texel.a == 255; });
}

struct Page {
    Bitmap bitmap;
    std::string subTextures;
};

/// Takes the pictures out of the frames. `attribute` is added to each of their elements.
Page packPage(const FrameList& frames, std::string_view atlas, std::string_view attribute) {
    // From here on the frames keep only their names and boxes, so the loop below reads the
    // pictures from this list.
    std::vector<Picture> pictures;
    for (RenderedFrame* frame : frames)
        pictures.push_back(std::move(frame->picture));
    PackedTexture packed = pack(pictures, fmt::format("atlas {}", atlas));

    Page page{std::move(packed.bitmap), ""};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Regions, pictures and frames share one order, so one index serves all three.
        const Region& region = packed.regions[i];
        const Rect& box = frames[i]->box;
        // The position and size are those of the packed region. The ink's corner and the box are
        // in stage pixels, and the atlas's density relates the two.
        page.subTextures +=
            fmt::format("\n"
                        R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}" inkX="{}" inkY="{}" )"
                        R"(boxX="{}" boxY="{}" boxWidth="{}" boxHeight="{}"{}{}/>)",
                        frames[i]->name.name, region.x, region.y, region.width, region.height,
                        pictures[i].corner.x, pictures[i].corner.y, box.x, box.y, box.width, box.height,
                        isOpaque(pictures[i].bitmap) ? R"( opaque="true")" : "", attribute);
    }
    return page;
}

void writeAtlas(std::string_view atlas, std::span<RenderedFrame> all, PictureCache& cache,
                const Path& output) {
    FrameList frames;
    for (auto& frame : all)
        if (frame.name.atlas == atlas)
            frames.push_back(&frame);
    // Must come before the main page, because it takes its frames out of the list which that page
    // packs.
    const Page overflow = packPage(takeOverflow(frames), atlas, R"( overflow="true")");
    const Page main = packPage(frames, atlas, "");

    // The size is that of the main texture only. Entries from the other PNG are told apart by
    // their `overflow` attribute.
    const std::string xml =
        fmt::format(R"(<TextureAtlas imagePath="{}.png" width="{}" height="{}" density="{}">)", atlas,
                    main.bitmap.width, main.bitmap.height, DENSITY);
    writeFile(output / fmt::format("{}.png", atlas), cache.png(main.bitmap));
    writeFile(output / fmt::format("{}-overflow.png", atlas), cache.png(overflow.bitmap));
    writeFile(output / fmt::format("{}.xml", atlas),
              xml + main.subTextures + overflow.subTextures + "\n</TextureAtlas>\n");
}

void writeLoose(const RenderedFrame& frame, PictureCache& cache, const Path& output) {
    Bitmap bitmap(texels(frame.box.width), texels(frame.box.height));
    const Point corner = frame.picture.corner;
    // The bitmap covers the box, so the ink goes in at its distance from the box's corner. At a
    // density of 2, ink at 12 in a box from 10 starts at texel 4.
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
        // Pictures come in the order of the drawings, and each turn adds one result, so the count
        // so far is this frame's index.
        Picture& picture = pictures[rendered.size()];
        // A blank picture has no ink to take a box from.
        if (picture.bitmap.pixels.empty() && !frame.box)
            throw Error(frame.drawing.source, "the frame is blank, so it needs a data-box");
        // Worked out before the picture is moved away in the next statement.
        const Rect box = frame.box.value_or(picture.bounds());
        rendered.push_back({name, std::move(picture), box});
    }
    return rendered;
}

// Takes the list by value because packing moves the pictures out of it.
void writeAtlases(std::vector<RenderedFrame> frames, PictureCache& cache, const Path& output) {
    inParallel(ATLASES.size(), [&](std::size_t i) { writeAtlas(ATLASES[i], frames, cache, output); });
    for (const auto& frame : frames)
        if (frame.name.atlas == LOOSE)
            writeLoose(frame, cache, output);
}

} // namespace pimsy::bake
