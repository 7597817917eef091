/*
 * Reads an XML list into frames, then gathers the numbered ones into clips. For each node,
 * `readFrame` asks `locate` for the texture that holds its texels: the shared page itself, or a
 * separate one cut from an embedded PNG. Both maps are filled in the constructor, and the lookups
 * hand out references into them.
 */
#include "engine/atlas/TextureAtlas.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace pimsy {
namespace {

constexpr std::size_t FRAME_DIGITS = 4;

/// The baker starts pictures on a grid of this many texels, and leaves as many around them for filtering.
constexpr double BLOCK = 4;

/// The texture in which those texels of the page are, and where in it.
std::pair<TextureRef, Rect> locate(const TextureAtlas::Page& page, const Rect& texels) {
    if (const auto* texture = std::get_if<TextureRef>(&page))
        return {*texture, texels};
    // Rounds up to whole blocks and adds one on either side: 10 texels take 3 blocks, and with the
    // margins 5, or 20 texels. The picture therefore starts one block into its part.
    const auto padded = [](double side) { return (std::ceil(side / BLOCK) + 2) * BLOCK; };
    const Rect part{texels.x - BLOCK, texels.y - BLOCK, padded(texels.width), padded(texels.height)};
    return {Texture::partOfEmbeddedPng(std::get<TextureAtlas::Backdrops>(page).png, part),
            {BLOCK, BLOCK, texels.width, texels.height}};
}

FrameRef readFrame(const pugi::xml_node& node, const TextureAtlas::Page& page, double density) {
    // A missing attribute reads as 0.
    const auto number = [&node](const char* key) { return node.attribute(key).as_double(); };
    const auto [texture, texels] =
        locate(page, {number("x"), number("y"), number("width"), number("height")});
    Frame frame = Frame::cut(node.attribute("name").as_string(), texture, texels,
                             {number("inkX"), number("inkY")}, density);
    frame.opaque = node.attribute("opaque").as_bool();
    // Without a box of its own, the frame keeps the one that `cut` made from its ink.
    if (node.attribute("boxWidth"))
        frame.box = {number("boxX"), number("boxY"), number("boxWidth"), number("boxHeight")};
    return std::make_shared<Frame>(std::move(frame));
}

// Something must stand before the four digits, or the clip would have no name: "0000" does not
// count. Of "walk00010" only the last four are the number, and its clip is "walk0".
bool isNumbered(const std::string& name) {
    return name.size() > FRAME_DIGITS &&
           name.find_first_not_of("0123456789", name.size() - FRAME_DIGITS) == std::string::npos;
}

template <typename Map>
const auto& lookUp(const Map& map, std::string_view kind, std::string_view name) {
    // The maps compare with `std::less<>`, so a `string_view` is looked up without making a
    // string.
    const auto found = map.find(name);
    if (found == map.end())
        throw std::out_of_range(fmt::format("the atlas has no {} \"{}\"", kind, name));
    return found->second;
}

} // namespace

TextureAtlas::TextureAtlas(const Page& page, std::string_view xml, const Page& overflow) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw std::runtime_error(
            fmt::format("an atlas's frame list does not parse: {}", parsed.description()));
    const pugi::xml_node root = document.child("TextureAtlas");
    for (const pugi::xml_node& node : root.children("SubTexture")) {
        const FrameRef frame = readFrame(node, node.attribute("overflow").as_bool() ? overflow : page,
                                         root.attribute("density").as_double(1));
        // If a name comes twice, the first frame stays.
        _frames.emplace(frame->name, frame);
    }
    // The map runs in order of name, and with a fixed number of digits that is the order of the
    // numbers, whatever the order in the XML. Gaps close up: 0000 and 0002 become the clip's first
    // and second frames.
    for (const auto& [name, frame] : _frames)
        if (isNumbered(name))
            _clips[name.substr(0, name.size() - FRAME_DIGITS)].push_back(frame);
}

const FrameRef& TextureAtlas::frame(std::string_view name) const {
    return lookUp(_frames, "frame", name);
}

const Clip& TextureAtlas::clip(std::string_view name) const {
    return lookUp(_clips, "clip", name);
}

} // namespace pimsy
