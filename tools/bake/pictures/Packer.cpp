#include "bake/pictures/Packer.h"

#include "bake/pictures/Error.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <optional>

namespace pimsy::bake {

namespace {

/// The texels that become one at the second mip level. Pictures start on this grid with a clear block
/// between.
constexpr int BLOCK = 4;
constexpr int MAX_BLOCKS = MAX_TEXTURE_SIDE / BLOCK;

/// One rectangle for each different picture, its `id` the picture's index. All in blocks.
struct Layout {
    std::vector<stbrp_rect> cells;
    int width = 1;
    int height = 1;
};

/// A backdrop that is opaque along a whole side would show a seam there if it were filtered against clear
/// texels, so its edge is repeated outward by this much.
int skirtOf(const Bitmap& bitmap) {
    const auto opaque = [&](int x, int y, int stepX, int stepY) {
        for (; x < bitmap.width && y < bitmap.height; x += stepX, y += stepY)
            if (bitmap.at(x, y).a != 255)
                return false;
        return true;
    };
    const bool backdrop = opaque(0, 0, 1, 0) || opaque(0, 0, 0, 1) || opaque(0, bitmap.height - 1, 1, 0) ||
                          opaque(bitmap.width - 1, 0, 0, 1);
    return backdrop ? BLOCK : 0;
}

int cellBlocks(int texels) {
    return (texels + BLOCK - 1) / BLOCK + 1;
}

std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, MAX_BLOCKS - 1, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), int(cells.size())))
        return std::nullopt;
    // Each cell ends in its clear block; one more starts the texture.
    Layout layout{std::move(cells)};
    for (const auto& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w + 1);
        layout.height = std::max(layout.height, cell.y + cell.h + 1);
    }
    return layout;
}

Layout tightestLayout(const std::vector<stbrp_rect>& cells, const std::string& name) {
    constexpr int WIDTH_STEP = 32;
    std::optional<Layout> best;
    for (int width = MAX_BLOCKS - 1; width > 0; width -= WIDTH_STEP)
        if (auto layout = layOut(cells, width);
            layout && (!best || layout->width * layout->height < best->width * best->height))
            best = std::move(layout);
    if (best)
        return *best;
    double blocks = 0;
    for (const auto& cell : cells)
        blocks += cell.w * cell.h;
    throw Error(name,
                fmt::format("the pictures do not fit {0} x {0} texels; they cover {1:.0f}% of that area",
                            MAX_TEXTURE_SIDE, 100 * blocks / MAX_BLOCKS / MAX_BLOCKS));
}

Region place(const Bitmap& bitmap, const stbrp_rect& cell, Bitmap& texture) {
    const int skirt = skirtOf(bitmap);
    const Region region{(cell.x + 1) * BLOCK + skirt, (cell.y + 1) * BLOCK + skirt, bitmap.width,
                        bitmap.height};
    for (int y = -skirt; y < bitmap.height + skirt; ++y)
        for (int x = -skirt; x < bitmap.width + skirt; ++x)
            texture.at(region.x + x, region.y + y) =
                bitmap.at(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
    return region;
}

} // namespace

PackedTexture pack(std::span<const Picture> pictures, const std::string& name) {
    std::map<std::pair<int, std::string_view>, int> firstWith;
    std::vector<int> originals;
    std::vector<stbrp_rect> cells;
    for (int i = 0; i < std::ssize(pictures); ++i) {
        const Bitmap& bitmap = pictures[i].bitmap;
        originals.push_back(firstWith.try_emplace({bitmap.width, bytesOf(bitmap)}, i).first->second);
        if (originals[i] == i && !bitmap.pixels.empty()) {
            const int skirts = 2 * skirtOf(bitmap);
            cells.push_back(
                {.id = i, .w = cellBlocks(bitmap.width + skirts), .h = cellBlocks(bitmap.height + skirts)});
        }
    }

    const Layout layout = tightestLayout(cells, name);
    PackedTexture packed{Bitmap(layout.width * BLOCK, layout.height * BLOCK),
                         std::vector<Region>(pictures.size())};
    for (const auto& cell : layout.cells)
        packed.regions[cell.id] = place(pictures[cell.id].bitmap, cell, packed.bitmap);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        packed.regions[i] = packed.regions[originals[i]];
    bleed(packed.bitmap);
    return packed;
}

} // namespace pimsy::bake
