#pragma once

// Labelled stand-ins for the art that is not drawn yet. This file goes when the last picture has landed.

#include "bake/pictures/Frames.h"

#include <fmt/core.h>

namespace pimsy::bake {

inline Drawing placeholder(std::string_view label, const Rect& box) {
    const double size = std::min({12.0, box.height, 1.6 * box.width / double(label.size())});
    return {fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="3" fill="#fde" stroke="#c49"/>)"
                        R"(<text x="{}" y="{}" font-size="{}" text-anchor="middle" fill="#603">{}</text>)",
                        box.x, box.y, box.width, box.height, box.centre().x, box.centre().y + size / 3, size,
                        label),
            "placeholder"};
}

inline Frame placeholderFrame(const FrameName& frame) {
    const std::string& name = frame.name;
    if (frame.atlas == "game2" || name == "logo" || name == "introBg0000" || name == "panImage0000")
        return {placeholder(name, {0, 0, 800, 480}), Rect{0, 0, 800, 480}};
    if (name.starts_with("num"))
        return {placeholder(name.substr(name.size() - 1), {0, 0, 12, 16}), Rect{0, 0, 12, 16}};
    return {placeholder(name, {0, 0, 60, 30}), Rect{0, 0, 60, 30}};
}

} // namespace pimsy::bake
