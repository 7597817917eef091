#include "engine/atlas/TextureAtlas.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace pimsy {
namespace {

constexpr std::size_t FRAME_DIGITS = 4;

FrameRef readFrame(const pugi::xml_node& node, const TextureRef& texture, double density) {
    const auto number = [&node](const char* key) { return node.attribute(key).as_double(); };
    Frame frame = Frame::cut(node.attribute("name").as_string(), texture,
                             {number("x"), number("y"), number("width"), number("height")},
                             {number("inkX"), number("inkY")}, density);
    if (node.attribute("boxWidth"))
        frame.box = {number("boxX"), number("boxY"), number("boxWidth"), number("boxHeight")};
    return std::make_shared<Frame>(std::move(frame));
}

bool isNumbered(const std::string& name) {
    return name.size() > FRAME_DIGITS &&
           name.find_first_not_of("0123456789", name.size() - FRAME_DIGITS) == std::string::npos;
}

template <typename Map>
const auto& lookUp(const Map& map, std::string_view kind, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end())
        throw std::out_of_range(fmt::format("the atlas has no {} \"{}\"", kind, name));
    return found->second;
}

} // namespace

TextureAtlas::TextureAtlas(const TextureRef& texture, std::string_view xml, const TextureRef& overflow) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw std::runtime_error(
            fmt::format("an atlas's frame list does not parse: {}", parsed.description()));
    const pugi::xml_node root = document.child("TextureAtlas");
    for (const pugi::xml_node& node : root.children("SubTexture")) {
        const TextureRef& page = node.attribute("overflow").as_bool() ? overflow : texture;
        const FrameRef frame = readFrame(node, page, root.attribute("density").as_double(1));
        _frames.emplace(frame->name, frame);
    }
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
