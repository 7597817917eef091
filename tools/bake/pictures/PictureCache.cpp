/*
 * Skips work whose result is already on disk: the file name is a hash of the input, so a changed
 * input misses and gets a new entry. render() sends the first of each group of equal drawings
 * through renderOne() on several threads and copies it for the others, while png() does the same
 * lookup for an encoded bitmap. Both get their file from entry(), which marks it as used, so
 * dropUnused() must run after the bake's last lookup. The mutex covers the used set and the
 * writes, not the drawing and encoding.
 */
#include "bake/pictures/PictureCache.h"

#include "bake/pictures/Parallel.h"
#include "bake/pictures/Rasterizer.h"

#include <fmt/core.h>

#include <sstream>

namespace pimsy::bake {

namespace {

/// An entry is a line "x y width" and then, unless the picture is blank, a PNG.
std::string serialize(const Picture& picture) {
    return fmt::format("{} {} {}\n{}", picture.corner.x, picture.corner.y, picture.bitmap.width,
                       picture.bitmap.pixels.empty() ? "" : encodePng(picture.bitmap));
}

std::optional<Picture> deserialize(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    Picture picture{decodePng(bytes.substr(lineEnd + 1))};
    std::istringstream line{std::string(bytes.substr(0, lineEnd))};
    int width = 0;
    // A damaged PNG decodes to an empty bitmap, whose width differs from the recorded one, so the
    // drawing is rendered again. A blank picture records width 0 and still matches.
    if (line >> picture.corner.x >> picture.corner.y >> width && width == picture.bitmap.width)
        return picture;
    return std::nullopt;
}

} // namespace

PictureCache::PictureCache(Path folder) : _folder(std::move(folder)), _version(rasterizerVersion()) {
    create_directories(_folder);
}

std::vector<Picture> PictureCache::render(std::span<const Drawing> drawings) {
    std::map<std::string_view, std::size_t> firstWith;
    for (std::size_t i = 0; i < drawings.size(); ++i)
        firstWith.try_emplace(drawings[i].content, i);
    const auto original = [&](std::size_t i) { return firstWith.at(drawings[i].content); };

    std::vector<Picture> pictures(drawings.size());
    inParallel(drawings.size(), [&](std::size_t i) {
        if (original(i) == i)
            pictures[i] = renderOne(drawings[i]);
    });
    // The workers have finished by now, so the originals can be copied.
    for (std::size_t i = 0; i < drawings.size(); ++i)
        if (original(i) != i)
            pictures[i] = pictures[original(i)];
    return pictures;
}

std::string PictureCache::png(const Bitmap& bitmap) {
    const Path file = entry(fmt::format("{}-{}", contentHash(bytesOf(bitmap)), bitmap.width));
    if (exists(file))
        return readFile(file);
    std::string bytes = encodePng(bitmap);
    const std::lock_guard lock(_mutex);
    writeFile(file, bytes);
    return bytes;
}

void PictureCache::dropUnused() {
    for (const Path& file : findFiles(_folder, ".cached"))
        if (!_used.contains(file))
            remove(file);
}

Picture PictureCache::renderOne(const Drawing& drawing) {
    // The version is part of the key, so new fonts or a new SVG library miss the old entries.
    const Path file = entry(contentHash(_version + drawing.content));
    if (exists(file))
        if (auto picture = deserialize(readFile(file)))
            return std::move(*picture);
    Picture picture = rasterizeInk(drawing);
    const std::string bytes = serialize(picture);
    const std::lock_guard lock(_mutex);
    writeFile(file, bytes);
    return picture;
}

Path PictureCache::entry(const std::string& name) {
    const std::lock_guard lock(_mutex);
    return *_used.insert(_folder / (name + ".cached")).first;
}

} // namespace pimsy::bake
